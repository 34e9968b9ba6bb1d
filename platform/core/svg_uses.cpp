/*
 * Stores a drawing's elements in one vector and works out how many elements each stands for once
 * references are followed. add fills the tree and the id table; problem then walks it depth first,
 * so children and reference targets are settled before whatever counts them. Add the whole drawing
 * before asking, since a reference may name an id that comes later.
 */
#include "svg_uses.h"

#include <algorithm>

namespace rt::detail {

int UseGraph::add(int parent, std::string id, std::string use)
{
    const int index = int(elements_.size());
    elements_.push_back({{}, std::move(use)});
    if (parent >= 0) elements_[std::size_t(parent)].children.push_back(index);
    // emplace leaves an existing entry alone, so a repeated id keeps naming the first element that
    // had it.
    if (!id.empty()) ids_.emplace(std::move(id), index);
    return index;
}

std::optional<std::string> UseGraph::problem(std::uint64_t maxElements) const
{
    // Each element counts itself, its children and what its <use> names, each once per
    // appearance; walked with a stack of its own, every element settled once.
    enum class State : unsigned char { New, Open, Done };
    std::vector<State> state(elements_.size(), State::New);
    std::vector<std::uint64_t> size(elements_.size(), 1);
    auto target = [&](const Element& e) {
        auto it = e.use.empty() ? ids_.end() : ids_.find(e.use);
        return it == ids_.end() ? -1 : it->second;
    };
    struct Step {
        int element;
        std::size_t next;  // children done; one past them, the <use> target
    };
    for (int root = 0; root < int(elements_.size()); ++root) {
        if (state[std::size_t(root)] != State::New) continue;
        std::vector<Step> stack{{root, 0}};
        state[std::size_t(root)] = State::Open;
        while (!stack.empty()) {
            Step& top = stack.back();
            const Element& e = elements_[std::size_t(top.element)];
            int next = -1;
            if (top.next < e.children.size()) next = e.children[top.next];
            else if (top.next == e.children.size()) next = target(e);
            if (top.next <= e.children.size()) {
                // Advance before descending: push_back may move the stack and leave top dangling,
                // and the walk must resume at the next item.
                ++top.next;
                if (next < 0) continue;
                // Open elements are those on the stack, so meeting one closes a cycle.
                if (state[std::size_t(next)] == State::Open) return "a <use> refers to itself";
                if (state[std::size_t(next)] == State::New) {
                    state[std::size_t(next)] = State::Open;
                    stack.push_back({next, 0});
                    continue;
                }
                auto& mine = size[std::size_t(top.element)];
                // Capped at one past the limit, so nesting cannot overflow the sum: with a limit
                // of 1000, 900 + 900 is kept as 1001.
                mine = std::min(mine + size[std::size_t(next)], maxElements + 1);
                continue;
            }
            const int done = top.element;
            stack.pop_back();
            state[std::size_t(done)] = State::Done;
            if (size[std::size_t(done)] > maxElements)
                return "expands to more than " + std::to_string(maxElements) + " elements through <use>";
            if (!stack.empty()) {
                auto& up = size[std::size_t(stack.back().element)];
                up = std::min(up + size[std::size_t(done)], maxElements + 1);
            }
        }
    }
    return std::nullopt;
}

}  // namespace rt::detail
