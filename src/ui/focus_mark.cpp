#include "ui/focus_mark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "ui/readable_colours.h"

namespace qel::ui {
namespace {

// Wide enough to be seen beside a chosen entry's highlight.
constexpr int kFrameWidth = 2;

QColor Mixed(const QColor& from, const QColor& to, int percent) {
    return QColor((from.red() * (100 - percent) + to.red() * percent) / 100,
                  (from.green() * (100 - percent) + to.green() * percent) / 100,
                  (from.blue() * (100 - percent) + to.blue() * percent) / 100);
}

struct Selection {
    QColor highlight;
    QColor text;
};

// The full highlight, darkened or lightened where the scheme's highlighted text is not readable on
// it, and further where it would not stand out from the list's background.
Selection FocusedSelection(const QPalette& scheme, QPalette::ColorGroup group) {
    const QColor text = scheme.color(group, QPalette::HighlightedText);
    return {ReadableHighlight(scheme.color(group, QPalette::Highlight), text), text};
}

// The highlight moved towards the list's background as far as it can go (at most halfway, at least a
// tenth, so it never looks like the full one) while it still stands out from the background as a mark
// and the list's text (or else the highlighted text) reads on it.
Selection PaleSelection(const QPalette& scheme, QPalette::ColorGroup group) {
    const QColor highlight = scheme.color(group, QPalette::Highlight);
    const QColor base = scheme.color(group, QPalette::Base);
    for (int percent = 50; percent >= 10; --percent) {
        const QColor pale = Mixed(highlight, base, percent);
        if (ContrastRatio(pale, base) < kMarkContrast)
            continue;
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText})
            if (ContrastRatio(scheme.color(group, role), pale) >= kReadableContrast)
                return {pale, scheme.color(group, role)};
    }
    return FocusedSelection(scheme, group);
}

void Shade(QAbstractItemView& list, bool focused) {
    const QPalette scheme = QApplication::palette(&list);
    QPalette shown = list.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const Selection selection = focused ? FocusedSelection(scheme, group) : PaleSelection(scheme, group);
        shown.setColor(group, QPalette::Highlight, selection.highlight);
        shown.setColor(group, QPalette::HighlightedText, selection.text);
    }
    list.setPalette(shown);
}

// The frame, laid over the list's entries: a widget of the list, not of its viewport, so that
// scrolling the entries does not carry it away. The mouse passes through it to the entries.
class FocusMark : public QWidget {
  public:
    explicit FocusMark(QAbstractItemView& list) : QWidget(&list), list_(list) {
        setObjectName("focusMark");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        list_.installEventFilter(this);
        list_.viewport()->installEventFilter(this);
        Follow(list_.hasFocus());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                if (watched == &list_)
                    Follow(event->type() == QEvent::FocusIn);
                break;
            case QEvent::ApplicationPaletteChange:
                if (watched == &list_)
                    Follow(list_.hasFocus());
                break;
            case QEvent::Resize:
            case QEvent::Move:
                if (watched == list_.viewport())
                    setGeometry(list_.viewport()->geometry());
                break;
            default:
                break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(FocusMarkColour(QApplication::palette(&list_)), kFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int inset = kFrameWidth / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
    }

  private:
    void Follow(bool focused) {
        Shade(list_, focused);
        setGeometry(list_.viewport()->geometry());
        setVisible(focused);
        raise();
    }

    QAbstractItemView& list_;
};

}  // namespace

QColor FocusMarkColour(const QPalette& scheme, QPalette::ColorGroup group) {
    return ReadableShade(scheme.color(group, QPalette::Highlight), scheme.color(group, QPalette::Base), kMarkContrast);
}

void ShowFocusMark(QAbstractItemView& list) {
    if (list.findChild<QWidget*>("focusMark", Qt::FindDirectChildrenOnly) == nullptr)
        new FocusMark(list);
}

}  // namespace qel::ui
