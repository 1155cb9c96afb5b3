// The Qt window's names for a screen reader and the count field's place in the accessibility tree.
#include "platform/qt/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "platform/fieldparts.h"
#include "platform/formrows.h"

namespace platform {

namespace {

QString CaptionText(const TControl* c) {
    if (const auto* label = dynamic_cast<const TLabel*>(c)) return label->text();
    if (const auto* box = dynamic_cast<const TCheckBox*>(c)) return box->text();
    return {};
}

// The field is the spin button: the editor is its one child, and the arrows, which take no focus and
// only repeat what Up and Down do, are left out as a spin box's own arrows are.
class CountFieldInterface : public QAccessibleWidget {
  public:
    explicit CountFieldInterface(TCSpinEdit* field) : QAccessibleWidget(field), field_(field) {}

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(field_->lineEdit()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == field_->lineEdit() ? 0 : -1;
    }

  private:
    TCSpinEdit* field_;
};

QAccessibleInterface* CountFieldFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(TCSpinEdit::staticMetaObject.className())) return nullptr;
    auto* field = qobject_cast<TCSpinEdit*>(object);
    return field ? new CountFieldInterface(field) : nullptr;
}

}  // namespace

void NameFieldsForScreenReaders(QWidget* container) {
    std::vector<TControl*> placed;
    for (QObject* child : container->children()) {
        auto* control = dynamic_cast<TControl*>(child);
        if (!control) continue;
        if (control->Align() == TAlign::alNone) placed.push_back(control);
        if (auto* inner = dynamic_cast<TWinControl*>(child))
            NameFieldsForScreenReaders(inner->ClientWidget());
    }
    std::vector<Rect> places;
    std::vector<NamingPart> parts;
    std::vector<int> focusControl;
    for (const TControl* c : placed) {
        const Rect designed = c->DesignedBounds();
        places.push_back(RowPlace(designed.left, designed.top, designed.width, designed.height));
        parts.push_back(PartOf(c));
        const auto* label = dynamic_cast<const TLabel*>(c);
        const auto named = std::find_if(placed.begin(), placed.end(), [&](const TControl* field) {
            return label && label->buddy() && label->buddy() == field->Widget();
        });
        focusControl.push_back(named == placed.end() ? -1 : static_cast<int>(named - placed.begin()));
    }
    const std::vector<FieldName> names = NameFields(DesignedRows(places), parts, focusControl);
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (names[i].caption >= 0)
            placed[i]->Widget()->setAccessibleName(CaptionText(placed[names[i].caption]));
}

void InstallAccessibleInterfaces() {
    static const bool installed = (QAccessible::installFactory(&CountFieldFactory), true);
    (void)installed;
}

}  // namespace platform
