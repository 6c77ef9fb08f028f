#pragma once

#include "elements/TextElement.h"

/// A round check dot and a label on a filled background. It starts unchecked.
class CheckBox final : public TextElement {
public:
    CheckBox(const TextFormat& format, const QString& text, Box size);

    /// Toggles the box and reports the new state to `onChangeF`.
    void setCheck();

    bool checked = false;
    std::function<void(bool checked)> onChangeF;

private:
    void draw() override;

    Node& chS;
};
