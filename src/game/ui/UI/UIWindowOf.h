#pragma once
#include <memory>
#include <tuple>

#include "UI/UIWindow.h"
#include "engine/GameObject.h"

namespace Korvani::UI {

// The base of a window kind: `Kind` names its widgets once, and this base makes the clone and
// the remapping of them that the factory's Instantiate needs.
//
//     class OkStyleWindow : public UIWindowOf<OkStyleWindow, UIWindow::Modal, OneActionWindow> {
//       public:
//         Engine::Ref<Engine::Label> text;
//         // The fields its template sets, in the order they are declared.
//         static constexpr auto TemplateFields() {
//             return std::tuple{&OkStyleWindow::text, &OkStyleWindow::button};
//         }
//     };
//
// A clone starts as a fresh window and takes over exactly the close button and these fields
// from its original (references pointed at the clone's own widgets, plain values such as
// picture ids copied). Whatever a create call sets at run time (callbacks, flags, the blocker)
// is therefore never carried to a clone, as click handlers are never carried by a button's.
// `Base` is UIWindow or a shared part of several kinds (OneActionWindow, TwoActionsWindow).
template <class Kind, UIWindow::Modality modality, class Base = UIWindow>
class UIWindowOf : public Base {
  public:
    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<Kind>();
        copy->TakeSharedFrom(*this);
        const Kind& self = static_cast<const Kind&>(*this);
        std::apply([&](auto... field) { ((copy.get()->*field = self.*field), ...); },
                   Kind::TemplateFields());
        return copy;
    }

    void RemapRefs(const Engine::RefMap& map) override {
        this->RemapShared(map);
        Kind& self = static_cast<Kind&>(*this);
        std::apply([&](auto... field) { (RemapField(map, self.*field), ...); },
                   Kind::TemplateFields());
    }

  protected:
    UIWindowOf() : Base(modality) {}

  private:
    template <class T>
    static void RemapField(const Engine::RefMap& map, Engine::Ref<T>& ref) {
        map.Remap(ref);
    }
    template <class T>
    static void RemapField(const Engine::RefMap&, T&) {}  // plain data points at nothing
};

}  // namespace Korvani::UI
