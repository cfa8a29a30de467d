// A rules file written by Quillorn is read by the generator, installed by its engine, and comes
// back byte for byte through "qel convert".
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "cli/commands.h"
#include "fakes.h"
#include "generator/host.h"
#include "generator/session.h"
#include "gui_test_support.h"
#include "homebrew.h"
#include "rules/file_io.h"
#include "rules/generator_reader.h"

using namespace qel::gui_test;

namespace {

// The generator's window, reduced to recording its messages.
class RecordingHost final : public qel::generator::GeneratorHost {
  public:
    // Every message is kept for the checks and answered Ok, so a message never stops a load; the
    // Run hooks do nothing.
    qel::MessageAnswer ShowMessage(const qel::Message& message) override {
        messages.push_back(message);
        return qel::MessageAnswer::Ok;
    }
    void RunAdvancedRoll(qel::generator::AdvancedRollState&) override {}
    void RunModify(qel::generator::ModifyState&) override {}
    void RunRollingMethod(qel::generator::RollingMethodState&) override {}
    void RunRollFor(qel::generator::RollForState&) override {}
    void RunColours(qel::generator::ColoursState&) override {}
    void ColoursChanged() override {}
    std::vector<qel::Message> messages;
};

}  // namespace

// initTestCase writes the file once into folder_, which lives as long as the test object; every
// later slot reads saved_ and so depends on initTestCase running first.
class InterchangeTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    QString saved_;

  private slots:
    void initTestCase() {
        Quillorn app(folder_.path());
        saved_ = BuildHomebrewInWindows(app.window, app.dialogs, folder_.path());
        // An empty message list means building and saving raised no error or warning.
        QVERIFY(app.dialogs.Messages().empty());
    }

    void theGeneratorReadsTheFile() {
        auto read = qel::ReadGeneratorRulesFile(saved_.toStdString());
        QVERIFY2(read.Ok(), read.Error().Message().c_str());
        const qel::GameSystem& rules = read.Value().Rules;
        QCOMPARE(read.Value().Version, 2);
        QCOMPARE(rules.SystemName, std::string("Homebrew"));
        QCOMPARE(rules.ClassCount(), 2);
        // Both entries are true because the race picked both classes in the build.
        QVERIFY(rules.Races.at(0).AllowedClasses == std::vector<bool>({true, true}));
        QVERIFY(rules.Classes.at(0).ExceptionalStrength);
        QCOMPARE(rules.Names.AbilityNames[0], std::string("Might"));
        QCOMPARE(rules.WhichInt, std::uint8_t{4});
    }

    void convertGivesBackTheSameBytes() {
        QString converted = folder_.filePath("converted.Qel");
        std::ostringstream out, err;
        // On failure, whatever the command wrote to err becomes the failure message.
        int code = qel::cli::RunQel({"convert", saved_.toStdString(), converted.toStdString()}, {out, err});
        QVERIFY2(code == qel::cli::kExitOk, err.str().c_str());
        auto original = qel::ReadWholeFile(saved_.toStdString());
        auto again = qel::ReadWholeFile(converted.toStdString());
        QVERIFY(original.Ok() && again.Ok());
        // The whole files are compared as bytes, so a change in spacing, line ends or field order
        // fails as well.
        QVERIFY(original.Value() == again.Value());
    }

    void theGeneratorEngineInstallsTheFile() {
        // Every die shows its middle face and the clock stands still: the generator's rolls are known.
        qel::fakes::ScriptedRandom random;
        random.fallback = 0.5;
        qel::fakes::ScriptedClock clock;
        clock.Midnight = 0;
        RecordingHost host;
        qel::generator::GeneratorSession session(random, clock, host);
        session.LoadSystem(saved_.toStdString());
        // An empty message list means the load raised no message, not even a warning.
        QVERIFY(host.messages.empty());
        // The session must report the file it was given as the active rules, not a copy or a
        // default.
        QCOMPARE(session.ActiveRulesPath(), saved_.toStdString());
        QCOMPARE(session.ActiveRules().SystemName, std::string("Homebrew"));
        QCOMPARE(session.ActiveRules().RaceCount(), 1);
        QCOMPARE(session.ActiveRules().Races[0].Name, std::string("human"));
    }
};

QTEST_MAIN(InterchangeTest)
#include "interchange_test.moc"
