/*
 * Gathers the text of each missing-child use, once per place, until take() hands it over.
 */
#include "missed_children.h"

#include <utility>

MissedChildren::MissedChildren()
    : scope_([this](const rt::MissingChild& m) {
          if (places_.insert(m.place()).second) fresh_.push_back(m.text());
      })
{
}

std::vector<std::string> MissedChildren::take() { return std::exchange(fresh_, {}); }
