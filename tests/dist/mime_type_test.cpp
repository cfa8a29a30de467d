// The rules-file type as a desktop's MIME database sees it: by name in any letter case, and by its
// first line when the name says nothing.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

constexpr const char* kRulesType = "application/x-qel-rules";

// A data folder holding only our type definition, as an installed package would lay it out.
// The environment must be set before the first QMimeDatabase reads it.
class MimeFolder : public ::testing::Environment {
  public:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QDir(folder_.path()).mkpath("mime/packages");
        ASSERT_TRUE(QFile::copy(QEL_DIST_DIR "/qel-rules.xml", folder_.filePath("mime/packages/qel-rules.xml")));
        ASSERT_TRUE(
            QFile::copy(QEL_DIST_DIR "/qel-characters.xml", folder_.filePath("mime/packages/qel-characters.xml")));
        setenv("XDG_DATA_DIRS", folder_.path().toLocal8Bit().constData(), 1);
    }

  private:
    QTemporaryDir folder_;
};

const auto* const kMimeFolder = ::testing::AddGlobalTestEnvironment(new MimeFolder);

QString WriteSample(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

struct Sample {
    const char* Name;
    const char* FirstLines;
    bool IsRulesFile;
};

TEST(RulesFileType, IsKnownByNameInAnyCaseAndByFirstLine) {
    const Sample samples[] = {
        // By name alone: the contents say nothing, yet the editor is the program to open them.
        {"Homebrew.Qel", "", true},
        {"lower.qel", "Qel System Format 1\r\n", true},
        {"SHOUTED.QEL", "half a file", true},
        // By the first line alone.
        {"no-extension", "Qel Game System Format 2\r\nHomebrew\r\n", true},
        {"older-no-extension", "Qel System 1\r\nOld rules\r\n", true},
        {"notes", "Some notes about Qel System 1\r\n", false},
        {"rules.Qel.txt", "plain text\r\n", false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QMimeDatabase database;
    for (const Sample& sample : samples) {
        QString path = WriteSample(folder, sample.Name, sample.FirstLines);
        QMimeType type = database.mimeTypeForFile(path);
        EXPECT_EQ(type.name() == kRulesType, sample.IsRulesFile) << sample.Name << " is " << type.name().toStdString();
    }
}

TEST(RulesFileType, IsTextWithItsOwnNameAndExtension) {
    QMimeType type = QMimeDatabase().mimeTypeForName(kRulesType);
    ASSERT_TRUE(type.isValid());
    EXPECT_TRUE(type.inherits("text/plain"));
    EXPECT_EQ(type.preferredSuffix().toStdString(), "qel");
    EXPECT_EQ(type.comment().toStdString(), "Qel rules file");
}

struct SavedFileType {
    const char* Name;
    const char* Suffix;
    const char* Comment;
};

// Character and party files are JSON known by their extension only, in any letter case.
TEST(SavedFileTypes, AreJsonKnownByTheirExtensions) {
    const SavedFileType types[] = {
        {"application/x-qel-character", "tolvenar", "Qel character file"},
        {"application/x-qel-party", "tolvenar-party", "Qel party file"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QMimeDatabase database;
    for (const SavedFileType& saved : types) {
        QMimeType type = database.mimeTypeForName(saved.Name);
        ASSERT_TRUE(type.isValid()) << saved.Name;
        EXPECT_TRUE(type.inherits("application/json")) << saved.Name;
        EXPECT_EQ(type.preferredSuffix().toStdString(), saved.Suffix);
        EXPECT_EQ(type.comment().toStdString(), saved.Comment);
        for (const QString& name :
             {QString("Maren.") + saved.Suffix, QString("MAREN.") + QString(saved.Suffix).toUpper()}) {
            QString path = WriteSample(folder, name, "{\"format\": \"qel-character\"}\n");
            EXPECT_EQ(database.mimeTypeForFile(path).name().toStdString(), saved.Name) << name.toStdString();
        }
    }
    // Only the last extension counts.
    QString plain = WriteSample(folder, "Maren.tolvenar.json", "{}\n");
    EXPECT_FALSE(database.mimeTypeForFile(plain).name().startsWith("application/x-qel-"));
}

}  // namespace
