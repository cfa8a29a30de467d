/*
 * Exposes a SwatchColumn to assistive technology as a list of kSwatchCount entries, even though
 * the swatches are painted and have no widgets. A factory installed once turns each SwatchColumn
 * into a SwatchList. The list registers one SwatchEntry per swatch the first time a child is asked
 * for, and deletes them when it is destroyed. Each entry asks its column for its name,
 * description, rectangle and state, storing nothing but the column and its index.
 * AnnounceFramedSwatch sends a Focus event that names a swatch as the child.
 */
#include "generator/ui/swatch_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "generator/colours_state.h"
#include "generator/ui/swatch_column.h"

namespace qel::tolvenar {
namespace {

// One swatch: it has no widget of its own, so its column answers for it.
class SwatchEntry : public QAccessibleInterface {
  public:
    SwatchEntry(SwatchColumn* column, int swatch) : column_(column), swatch_(swatch) {}

    // QPointer clears itself when the column is deleted, so isValid turns false from then on.
    bool isValid() const override { return !column_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return column_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(column_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return column_->SwatchName(swatch_);
        if (kind == QAccessible::Description)
            return column_->SwatchRoles(swatch_);
        return {};
    }

    QRect rect() const override {
        const QRect local = column_->SwatchRect(swatch_);
        // SwatchRect is in the column's coordinates; accessibility wants screen coordinates, so
        // the top-left corner is mapped and the size kept.
        return QRect(column_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // Selected follows the swatch chosen for the colour being set. Focused needs both keyboard
        // focus on the column and the frame on this swatch, so at most one entry is focused.
        state.selected = column_->Chosen() == swatch_;
        state.focused = column_->hasFocus() && column_->Highlighted() == swatch_;
        return state;
    }

  private:
    QPointer<SwatchColumn> column_;
    int swatch_;
};

// The column: a list whose entries are the swatches, registered once and dropped with it.
class SwatchList : public QAccessibleWidget {
  public:
    explicit SwatchList(SwatchColumn* column) : QAccessibleWidget(column, QAccessible::List) {}
    ~SwatchList() override {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return generator::kSwatchCount; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= generator::kSwatchCount)
            return nullptr;
        // All entries are created together on the first request, which makes an index into ids_
        // equal to a swatch index; ids_ is mutable because child is const.
        if (ids_.empty())
            for (int swatch = 0; swatch < generator::kSwatchCount; ++swatch)
                ids_.push_back(QAccessible::registerAccessibleInterface(new SwatchEntry(Column(), swatch)));
        // Each call looks the entry up by id; the registry holds it until the destructor deletes
        // it by that id.
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* entry) const override {
        // Before any child has been asked for, ids_ is empty and every entry gets -1.
        for (int index = 0; index < static_cast<int>(ids_.size()); ++index)
            if (QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]) == entry)
                return index;
        return -1;
    }

    QAccessibleInterface* focusChild() const override {
        // Going through child registers the entries if this is the first request.
        return Column()->hasFocus() ? child(Column()->Highlighted()) : nullptr;
    }

  private:
    SwatchColumn* Column() const { return static_cast<SwatchColumn*>(widget()); }

    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* ExposeAsSwatchList(const QString& className, QObject* object) {
    // Qt asks the factory for each class it looks up. Only a widget whose class name is exactly
    // SwatchColumn gets a list; nullptr leaves every other class to Qt's default.
    if (className == QLatin1String(SwatchColumn::staticMetaObject.className()) && object->isWidgetType())
        return new SwatchList(static_cast<SwatchColumn*>(object));
    return nullptr;
}

}  // namespace

void ExposeSwatchColumns() {
    // A function-local static is initialised once, so the comma expression installs the factory on
    // the first call only, whichever column makes it.
    static const bool exposed = (QAccessible::installFactory(ExposeAsSwatchList), true);
    Q_UNUSED(exposed);
}

void AnnounceFramedSwatch(SwatchColumn& column, int swatch) {
    QAccessibleEvent event(&column, QAccessible::Focus);
    // The child index makes the event name that entry of the column's list rather than the column
    // itself.
    event.setChild(swatch);
    QAccessible::updateAccessibility(&event);
}

}  // namespace qel::tolvenar
