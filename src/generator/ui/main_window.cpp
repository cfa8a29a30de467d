// frmGenerate: its controls, rendering and colours.
#include "generator/ui/main_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/ui/choice_list.h"
#include "generator/ui/documents_folder.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/list_rendering.h"
#include "generator/ui/platform_colours.h"
#include "rules/model.h"
#include "ui/dialog_frame.h"
#include "ui/object_names.h"
#include "ui/qt_text.h"
#include "ui/tab_order.h"

namespace qel::tolvenar {
namespace {

constexpr int kListWidth = 190;
constexpr int kListHeight = 120;
constexpr int kSideLabelWidth = 150;

QLabel* MakeSideLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(kSideLabelWidth);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    // The class sentence names a race from the rules file: text, never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

ChoiceList* MakeList(const char* name, QWidget* parent) {
    auto* list = new ChoiceList(name, parent);
    list->setFixedSize(kListWidth, kListHeight);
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
    adjustSize();
    setFixedSize(sizeHint());
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("frmGenerateClient");
    setCentralWidget(central);

    auto* scores = new QVBoxLayout;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < kAbilityCount; ++i) {
        scoreLabels_[i] = new QLabel(ui::ToQt(session_.ScoreLabels()[i]), central);
        scoreLabels_[i]->setObjectName(ui::IndexedName("lblStat", i));
        scoreLabels_[i]->setTextFormat(Qt::PlainText);
        scoreLabels_[i]->setFont(fixed);
        scoreLabels_[i]->setAutoFillBackground(true);
        scoreLabels_[i]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(12, 'W')));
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

void MainWindow::StartUp() {
    session_.StartUp(generator::CurrentStartupFolders(DesktopDocumentsFolder()));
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

void MainWindow::Render() {
    setWindowTitle(ui::ToQt(session_.Caption()));
    for (int i = 0; i < kAbilityCount; ++i)
        scoreLabels_[i]->setText(ui::ToQt(session_.ScoreLabels()[i]));
    classLabel_->setText(ui::ToQt(session_.ClassSentence()));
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
