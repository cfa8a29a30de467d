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
#include "generator/ui/dialog_frame.h"
#include "generator/ui/documents_folder.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/list_rendering.h"
#include "generator/ui/platform_colours.h"
#include "generator/ui/widget_names.h"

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
    setWindowTitle(QString::fromStdString(session_.Caption()));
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
        lblStat_[i] = new QLabel(QString::fromStdString(session_.ScoreLabels()[i]), central);
        lblStat_[i]->setObjectName(IndexedName("lblStat", i));
        lblStat_[i]->setTextFormat(Qt::PlainText);
        lblStat_[i]->setFont(fixed);
        lblStat_[i]->setAutoFillBackground(true);
        lblStat_[i]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(12, 'W')));
        scores->addWidget(lblStat_[i]);
    }
    scores->addStretch();

    auto* nameRow = new QHBoxLayout;
    lblName_ = new QLabel(tr("&Name:"), central);
    lblName_->setObjectName("lblName");
    lblName_->setAutoFillBackground(true);
    txtName_ = new QLineEdit(central);
    txtName_->setObjectName("txtName");
    lblName_->setBuddy(txtName_);
    cmdReroll_ = new QPushButton(tr("&Reroll"), central);
    cmdReroll_->setObjectName("cmdReroll");
    cmdReroll_->setToolTip(tr("Roll a new character (Ctrl+R)"));
    cmdExport_ = new QPushButton(tr("E&xport"), central);
    cmdExport_->setObjectName("cmdExport");
    nameRow->addWidget(lblName_);
    nameRow->addWidget(txtName_, 1);
    nameRow->addWidget(cmdReroll_);
    nameRow->addWidget(cmdExport_);

    auto* lists = new QGridLayout;
    lblRace_ = MakeSideLabel(tr("The possible races for this character:"), "lblRace", central);
    lstRace_ = MakeList("lstRace", central);
    lblClass_ = MakeSideLabel(QString::fromStdString(session_.ClassSentence()), "lblClass", central);
    lstClass_ = MakeList("lstClass", central);
    lists->addWidget(lblRace_, 0, 0);
    lists->addWidget(lstRace_, 0, 1);
    lists->addWidget(lblClass_, 1, 0);
    lists->addWidget(lstClass_, 1, 1);

    auto* right = new QVBoxLayout;
    right->addLayout(nameRow);
    right->addLayout(lists);

    auto* whole = new QHBoxLayout(central);
    whole->addLayout(scores);
    whole->addSpacing(12);
    whole->addLayout(right);

    ChainTabOrder({txtName_, cmdReroll_, cmdExport_, lstRace_, lstClass_});
    // The name is what the player types first.
    txtName_->setFocus();

    // The name box is part of the character the roll history keeps.
    connect(txtName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.EditNameBox(text.toStdString()); });
    connect(cmdReroll_, &QPushButton::clicked, this, &MainWindow::Reroll);
    connect(cmdExport_, &QPushButton::clicked, this, &MainWindow::ExportCharacter);
    connect(lstRace_, &ChoiceList::Chosen, this, &MainWindow::RaceChosen);
    connect(lstClass_, &ChoiceList::Chosen, this, &MainWindow::ClassChosen);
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
    setWindowTitle(QString::fromStdString(session_.Caption()));
    for (int i = 0; i < kAbilityCount; ++i)
        lblStat_[i]->setText(QString::fromStdString(session_.ScoreLabels()[i]));
    lblClass_->setText(QString::fromStdString(session_.ClassSentence()));
    RenderNameBox();
    RenderLists();
    RenderMenus();
}

void MainWindow::RenderLists() {
    rendering_ = true;
    FillListWidget(lstRace_, session_.RaceList());
    FillListWidget(lstClass_, session_.ClassList());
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
    for (QLabel* label : lblStat_)
        label->setPalette(scores);

    QPalette text = window;
    text.setColor(QPalette::WindowText, ResolveColour(colours.TextColour, base));
    for (QLabel* label : {lblName_, lblRace_, lblClass_}) {
        label->setPalette(text);
        QFont font = label->font();
        font.setBold(colours.BoldLabels);
        label->setFont(font);
    }
}

}  // namespace qel::tolvenar
