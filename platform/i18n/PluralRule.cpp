/*
 * Compiles a gettext plural formula, a C-like expression in n, into a tree and evaluates it to
 * choose a message form. Parse cuts the two fields out of the header text, Reader builds the tree
 * by recursive descent, and Form evaluates it for a number. Reader's methods share one position in
 * the text and return null on a syntax error, which each caller passes up until Parse gives up.
 */
#include "i18n/PluralRule.h"

#include <cctype>
#include <string>

namespace i18n {

// The kind decides which members count: Number uses value, Not uses a, Binary uses op, a and b,
// and Choice uses all three children. A new node is the number 0.
struct PluralRule::Node {
    enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
    unsigned long value = 0;
    std::string op;
    std::shared_ptr<const Node> a, b, c;

    unsigned long Eval(unsigned long n) const {
        switch (kind) {
            case Kind::Number: return value;
            case Kind::N: return n;
            case Kind::Not: return a->Eval(n) == 0;
            case Kind::Choice: return a->Eval(n) ? b->Eval(n) : c->Eval(n);
            case Kind::Binary: break;
        }
        const unsigned long x = a->Eval(n);
        // The logical operators come before y is evaluated, so the right side is skipped when the
        // left one decides, as in C.
        if (op == "&&") return x && b->Eval(n);
        if (op == "||") return x || b->Eval(n);
        const unsigned long y = b->Eval(n);
        if (op == "*") return x * y;
        // A zero divisor gives 0, since dividing by it would be undefined behaviour.
        if (op == "/") return y ? x / y : 0;
        if (op == "%") return y ? x % y : 0;
        if (op == "+") return x + y;
        // The arithmetic is unsigned, so at n = 0 the value of n - 1 wraps to the largest number
        // and "n - 1 < 5" is false.
        if (op == "-") return x - y;
        if (op == "<") return x < y;
        if (op == ">") return x > y;
        if (op == "<=") return x <= y;
        if (op == ">=") return x >= y;
        if (op == "==") return x == y;
        // Whatever matched nothing above ends up here, so a new operator in kLevels also needs its
        // own line in this chain.
        return x != y;  // "!="
    }
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;
using Node = PluralRule::Node;

// Precedence climbing over the binary operators, loosest first.
constexpr const char* kLevels[][3] = {{"||", nullptr, nullptr}, {"&&", nullptr, nullptr}, {"==", "!=", nullptr},
                                      {"<=", ">=", nullptr},    {"<", ">", nullptr},       {"+", "-", nullptr},
                                      {"*", "/", "%"}};
// A level equal to this count lies past the tightest operators, where Binary hands over to Unary.
constexpr int kLevelCount = static_cast<int>(sizeof kLevels / sizeof kLevels[0]);

// Keeps only a view, so the text must outlive the reader; the finished nodes hold copies and do
// not need it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    NodePtr Expression() {
        NodePtr condition = Binary(0);
        if (!condition || !Take("?")) return condition;
        NodePtr yes = Expression();
        if (!yes || !Take(":")) return nullptr;
        // Recursing here makes chained choices group to the right. In "n == 1 ? 0 : n < 5 ? 1 :
        // 2", n = 3 fails the first test and the inner choice gives 1.
        NodePtr no = Expression();
        if (!no) return nullptr;
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::Choice;
        node->a = condition;
        node->b = yes;
        node->c = no;
        return node;
    }

    bool AtEnd() {
        Skip();
        return pos_ == text_.size();
    }

private:
    void Skip() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    // Moves past the token only on a match, so alternatives can be tried in turn; leading spaces
    // are consumed either way.
    bool Take(std::string_view token) {
        Skip();
        if (text_.substr(pos_, token.size()) != token) return false;
        // "<" must not take the first half of "<=", nor "!" that of "!=".
        const std::string_view rest = text_.substr(pos_ + token.size());
        if (token.size() == 1 && !rest.empty() && rest[0] == '=' && token != "=") return false;
        pos_ += token.size();
        return true;
    }

    // Each level reads its operands from the next tighter one. In "n % 10 == 1" the level of "=="
    // gets "n % 10" back as one finished operand.
    NodePtr Binary(int level) {
        if (level == kLevelCount) return Unary();
        NodePtr left = Binary(level + 1);
        while (left) {
            const char* matched = nullptr;
            for (const char* op : kLevels[level]) {
                if (op && Take(op)) {
                    matched = op;
                    break;
                }
            }
            if (!matched) break;
            NodePtr right = Binary(level + 1);
            if (!right) return nullptr;
            auto node = std::make_shared<Node>();
            node->kind = Node::Kind::Binary;
            node->op = matched;
            node->a = left;
            node->b = right;
            // The node becomes the left operand of the next round, which groups to the left: "10 -
            // 4 - 3" is (10 - 4) - 3 = 3.
            left = node;
        }
        return left;
    }

    // "!" applies to the next operand only, so "!n == 0" means (!n) == 0.
    NodePtr Unary() {
        if (Take("!")) {
            NodePtr inner = Unary();
            if (!inner) return nullptr;
            auto node = std::make_shared<Node>();
            node->kind = Node::Kind::Not;
            node->a = inner;
            return node;
        }
        if (Take("(")) {
            // Parentheses start again at the loosest level, so they may hold a whole choice.
            NodePtr inner = Expression();
            return inner && Take(")") ? inner : nullptr;
        }
        Skip();
        auto node = std::make_shared<Node>();
        if (pos_ < text_.size() && text_[pos_] == 'n') {
            ++pos_;
            node->kind = Node::Kind::N;
            return node;
        }
        // A missing operand, as in "n +", ends here and fails the whole expression.
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) return nullptr;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            node->value = node->value * 10 + static_cast<unsigned long>(text_[pos_++] - '0');
        }
        return node;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The text after "name=" up to the next ';' (or the end).
std::optional<std::string_view> Field(std::string_view text, std::string_view name) {
    // "plural" is also the end of "nplurals": a field name starts the text or follows ';' or a space.
    std::size_t at = text.find(name);
    // In "nplurals=2; plural=n != 1;" the first "plural" found follows an 'n' and is skipped; the
    // second follows a space and is taken.
    while (at != std::string_view::npos && at > 0 && text[at - 1] != ';' && text[at - 1] != ' ') {
        at = text.find(name, at + 1);
    }
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t start = at + name.size();
    while (start < text.size() && text[start] == ' ') ++start;
    if (start >= text.size() || text[start] != '=') return std::nullopt;
    ++start;
    const std::size_t end = text.find(';', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

// The default is the English rule: the expression gives 0 for 1 and 1 for any other number.
PluralRule::PluralRule() : expression_(Reader("n != 1").Expression()) {}

std::optional<PluralRule> PluralRule::Parse(std::string_view pluralForms) {
    const auto count = Field(pluralForms, "nplurals");
    const auto rule = Field(pluralForms, "plural");
    if (!count || !rule) return std::nullopt;
    unsigned long forms = 0;
    // Spaces around the count are ignored. A field without digits leaves forms at 0, which is
    // refused below.
    for (char c : *count) {
        if (c == ' ') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        forms = forms * 10 + static_cast<unsigned long>(c - '0');
    }
    if (forms == 0 || forms > 8) return std::nullopt;
    Reader reader(*rule);
    NodePtr expression = reader.Expression();
    // Text left over after a complete expression, such as the bracket in "n != 1)", makes the rule
    // invalid.
    if (!expression || !reader.AtEnd()) return std::nullopt;
    PluralRule parsed;
    parsed.expression_ = expression;
    parsed.forms_ = forms;
    return parsed;
}

unsigned long PluralRule::Form(unsigned long n) const {
    const unsigned long form = expression_->Eval(n);
    // The formula may exceed the declared count: with two forms, a result of 2 falls back to form
    // 0.
    return form < forms_ ? form : 0;
}

}  // namespace i18n
