// A gettext plural rule ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);"): which of a
// language's plural forms a count takes. Reads the C-like expressions catalogues use: n,
// numbers, ! * / % + - < > <= >= == != && || ?: and brackets.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace i18n {

class PluralRule {
public:
    PluralRule();  // English: one form for 1, another for every other count
    // Null when the text is not a rule this reader understands.
    static std::optional<PluralRule> Parse(std::string_view pluralForms);

    unsigned long Form(unsigned long n) const;  // always below forms()
    unsigned long forms() const { return forms_; }

    struct Node;

private:
    std::shared_ptr<const Node> expression_;
    unsigned long forms_ = 2;
};

}  // namespace i18n
