#pragma once

#include "platform/TextField.h"

/// A row of an open drop-down list.
class TextFieldS final : public TextField {
public:
    using TextField::TextField;

    QString val; ///< The index of the row's entry, in decimal digits.
};
