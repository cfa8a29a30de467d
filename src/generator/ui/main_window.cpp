// frmGenerate: its controls, rendering and colours.
#include "generator/ui/main_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/ui/choice_list.h"
#include "generator/ui/documents_folder.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/list_rendering.h"
#include "generator/ui/platform_colours.h"
#include "generator/ui/spoken_names.h"
#include "rules/model.h"
#include "ui/dialog_frame.h"
#include "ui/object_names.h"
#include "ui/plain_text_widgets.h"
#include "ui/qt_text.h"
#include "ui/tab_order.h"

namespace qel::tolvenar {
namespace {

// Sizes at the usual font, in pixels; a larger font scales them, so the lists show as many rows
// and the side labels as many words a line.
constexpr int kListWidth = 190;
constexpr int kListHeight = 120;
constexpr int kSideLabelWidth = 150;
constexpr int kUsualLineSpacing = 16;

int Scaled(int pixels, const QWidget* widget) {
    const int spacing = widget->fontMetrics().lineSpacing();
    return spacing > kUsualLineSpacing ? pixels * spacing / kUsualLineSpacing : pixels;
}

QLabel* MakeSideLabel(const QString& text, const char* name, QWidget* parent) {
    // The class sentence names a race from the rules file: text, never markup.
    auto* label = ui::MakeLabel(parent, text, name);
    label->setWordWrap(true);
    label->setFixedWidth(Scaled(kSideLabelWidth, label));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

ChoiceList* MakeList(const char* name, QWidget* parent) {
    auto* list = new ChoiceList(name, parent);
    list->setFixedSize(Scaled(kListWidth, list), Scaled(kListHeight, list));
    return list;
}

}  // namespace

MainWindow::MainWindow(generator::RandomSource& random, generator::Clock& clock, ui::DialogService& dialogs)
    : dialogs_(dialogs), host_(*this, dialogs), session_(random, clock, host_) {
    setObjectName("frmGenerate");
    setWindowTitle(ui::ToQt(session_.Caption()));
    ui::SetHelpContext(this, kHelpMainWindow);
    BuildControls();
    BuildMenus();
    RenderMenus();
    FitScoreLabels();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("frmGenerateClient");
    setCentralWidget(central);

    auto* scores = new QVBoxLayout;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < kAbilityCount; ++i) {
        scoreLabels_[i] = ui::MakeLabel(central, ui::ToQt(session_.ScoreLabels()[i]), ui::IndexedName("lblStat", i));
        scoreLabels_[i]->setFont(fixed);
        scoreLabels_[i]->setAutoFillBackground(true);
        scores->addWidget(scoreLabels_[i]);
    }
    scores->addStretch();

    auto* nameRow = new QHBoxLayout;
    nameLabel_ = new QLabel(tr("&Name:"), central);
    nameLabel_->setObjectName("lblName");
    nameLabel_->setAutoFillBackground(true);
    nameBox_ = new QLineEdit(central);
    nameBox_->setObjectName("txtName");
    nameBox_->setMaxLength(kLongestName);  // the longest name a sheet shows
    nameLabel_->setBuddy(nameBox_);
    rerollButton_ = new QPushButton(tr("&Reroll"), central);
    rerollButton_->setObjectName("cmdReroll");
    rerollButton_->setToolTip(tr("Roll a new character (Ctrl+R)"));
    exportButton_ = new QPushButton(tr("E&xport"), central);
    exportButton_->setObjectName("cmdExport");
    nameRow->addWidget(nameLabel_);
    nameRow->addWidget(nameBox_, 1);
    nameRow->addWidget(rerollButton_);
    nameRow->addWidget(exportButton_);

    auto* lists = new QGridLayout;
    raceLabel_ = MakeSideLabel(tr("The possible races for this character:"), "lblRace", central);
    raceList_ = MakeList("lstRace", central);
    classLabel_ = MakeSideLabel(ui::ToQt(session_.ClassSentence()), "lblClass", central);
    classList_ = MakeList("lstClass", central);
    lists->addWidget(raceLabel_, 0, 0);
    lists->addWidget(raceList_, 0, 1);
    lists->addWidget(classLabel_, 1, 0);
    lists->addWidget(classList_, 1, 1);

    auto* right = new QVBoxLayout;
    right->addLayout(nameRow);
    right->addLayout(lists);

    auto* whole = new QHBoxLayout(central);
    whole->addLayout(scores);
    whole->addSpacing(12);
    whole->addLayout(right);

    ui::ChainTabOrder({nameBox_, rerollButton_, exportButton_, raceList_, classList_});
    NameControlsByTheirLabels(*this);
    // The lists are named by the sentences beside them; these are no buddies, since a race named
    // with an ampersand must show it.
    raceList_->setAccessibleName(SpokenText(raceLabel_->text()));
    // The name is what the player types first.
    nameBox_->setFocus();

    // The name box is part of the character the roll history keeps.
    connect(nameBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.EditNameBox(text.toStdString()); });
    connect(rerollButton_, &QPushButton::clicked, this, &MainWindow::Reroll);
    connect(exportButton_, &QPushButton::clicked, this, &MainWindow::ExportCharacter);
    connect(raceList_, &ChoiceList::Chosen, this, &MainWindow::RaceChosen);
    connect(classList_, &ChoiceList::Chosen, this, &MainWindow::ClassChosen);
}

void MainWindow::StartUp(const std::filesystem::path& stateFolder) {
    generator::StartupFolders folders = generator::CurrentStartupFolders(DesktopDocumentsFolder());
    folders.State = stateFolder;
    session_.StartUp(folders);
    Render();
    SetColours();
}

void MainWindow::SaveSettings() {
    if (settingsSaved_)
        return;
    settingsSaved_ = true;
    session_.ShutDown();  // a folder that cannot be written keeps the old file; nothing is reported
}

void MainWindow::closeEvent(QCloseEvent* event) {
    SaveSettings();
    event->accept();
    emit Closed();
}

// Each score label is as wide as the longest ability name of the rules in force with the widest
// score a byte holds, and never narrower than twelve characters; so a roll never resizes the
// window, while rules with other names re-fit it. Only a name too long for half the screen is cut
// short (its end elided, the whole in the tooltip), so the score itself always shows.
void MainWindow::FitScoreLabels() {
    const QFontMetrics metrics(scoreLabels_[0]->font());
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const int widest = std::max(metrics.horizontalAdvance(QString(12, 'W')),
                                shown != nullptr ? shown->availableGeometry().width() / 2 : 640);
    int width = metrics.horizontalAdvance(QString(12, 'W'));
    for (const std::string& name : session_.ActiveRules().Names.AbilityNames)
        width = std::max(width, metrics.horizontalAdvance(ui::ToQt(name) + QStringLiteral(":  255")));
    width = std::min(width, widest);
    if (width == fittedScoreWidth_)
        return;
    fittedScoreWidth_ = width;
    for (QLabel* label : scoreLabels_)
        label->setFixedWidth(width);
    // The window has a fixed size: free it, let the layouts take the new widths, fix it again.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    setFixedSize(sizeHint());
}

void MainWindow::RenderScoreLabels() {
    FitScoreLabels();
    for (int i = 0; i < kAbilityCount; ++i) {
        const QString whole = ui::ToQt(session_.ScoreLabels()[i]);
        const QString name = ui::ToQt(session_.ActiveRules().Names.AbilityNames[static_cast<std::size_t>(i)]);
        const QString score = whole.mid(name.size());
        // Spoken as "Str 18", whether or not the name shows whole.
        const QString value = SpokenText(score.startsWith(':') ? score.mid(1) : score);
        scoreLabels_[i]->setAccessibleName((name + ' ' + value).trimmed());
        const QFontMetrics metrics(scoreLabels_[i]->font());
        if (metrics.horizontalAdvance(whole) <= fittedScoreWidth_) {
            scoreLabels_[i]->setText(whole);
            scoreLabels_[i]->setToolTip(QString());
            continue;
        }
        // The label begins with the ability's name; what follows it (": " and the score) stays whole.
        const int room = fittedScoreWidth_ - metrics.horizontalAdvance(score);
        scoreLabels_[i]->setText(metrics.elidedText(name, Qt::ElideRight, room) + score);
        scoreLabels_[i]->setToolTip(whole);
    }
}

void MainWindow::Render() {
    setWindowTitle(ui::ToQt(session_.Caption()));
    RenderScoreLabels();
    classLabel_->setText(ui::ToQt(session_.ClassSentence()));
    classList_->setAccessibleName(SpokenText(classLabel_->text()));
    RenderNameBox();
    RenderLists();
    RenderMenus();
}

void MainWindow::RenderLists() {
    rendering_ = true;
    FillListWidget(raceList_, session_.RaceList());
    FillListWidget(classList_, session_.ClassList());
    rendering_ = false;
}

void MainWindow::RaceChosen(int row) {
    if (rendering_)
        return;
    session_.SelectRace(row);
    Render();
}

void MainWindow::ClassChosen(int row) {
    if (rendering_)
        return;
    session_.SelectClass(row);
    RenderMenus();
}

void MainWindow::SetColours() {
    const generator::DisplaySettings& colours = session_.Colours();
    const QPalette base = palette();
    const QColor back = ResolveColour(colours.BackColour, base);
    QPalette window = base;
    window.setColor(QPalette::Window, back);
    centralWidget()->setAutoFillBackground(true);
    centralWidget()->setPalette(window);

    QPalette scores = window;
    scores.setColor(QPalette::WindowText, ResolveColour(colours.ScoreColour, base));
    for (QLabel* label : scoreLabels_)
        label->setPalette(scores);

    QPalette text = window;
    text.setColor(QPalette::WindowText, ResolveColour(colours.TextColour, base));
    for (QLabel* label : {nameLabel_, raceLabel_, classLabel_}) {
        label->setPalette(text);
        QFont font = label->font();
        font.setBold(colours.BoldLabels);
        label->setFont(font);
    }
}

}  // namespace qel::tolvenar
