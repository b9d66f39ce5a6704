#include "app/window_controls.h"

namespace tav {

std::vector<Control*> Controls::All() {
    return {&Label1_1, &Label1_2, &Label1_3, &Label1_4, &LabelFocus, &ShapeFocus, &Command1, &Command9, &Text1,    &LabelWrap, &ShapeWrap, &Command20,
            &Command10,  &Text7777,   &Check7,   &Check8,   &Check10,  &Check11,   &Check12,   &Command5,
            &Command4,   &Command2,   &Check1,   &Check4,   &Check2,   &Check5,    &Text2,     &EnableDisable,
            &OptionsItem, &Minimize,   &Exit,       &About,    &Help,     &TimerFocus, &Timer2,  &TimerWrap, &TimerHide};
}

Control* Controls::Find(const std::string& name) {
    for (Control* c : All())
        if (c->Name() == name) return c;
    return nullptr;
}

Timer* Controls::FindTimer(int id) {
    for (Timer* t : {&TimerFocus, &Timer2, &TimerWrap, &TimerHide})
        if (t->Id() == id) return t;
    return nullptr;
}

}  // namespace tav
