#pragma once
// One of the five custom choice buttons of the dialogue box ("choice1" ...
// "choice5"): a button that carries the outcome it answers and, for stories, the
// slides its response plays.
#include <string>

#include "engine/ui/button.hpp"

namespace rudoz {

class DialogueChoice : public Button {
    RUDOZ_NODE(DialogueChoice, Button)
public:
    static void bind_type(TypeBuilder<DialogueChoice>& t);
    DialogueChoice();

    Variant response;  // a list of slides, or null
    std::string outcome;
};

}  // namespace rudoz
