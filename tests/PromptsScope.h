#pragma once

#include "ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>

// Installs scripted prompts (or a test's own kind of them) for the life of a
// test; main() makes every unexpected prompt a failure of the test.
template<class P> class PromptsScopeOf
{
public:
    PromptsScopeOf()
    {
        auto owned = std::make_unique<P>();
        p = owned.get();
        previous = setPrompts(std::move(owned));
    }
    ~PromptsScopeOf() { setPrompts(std::move(previous)); }
    PromptsScopeOf(const PromptsScopeOf &) = delete;
    PromptsScopeOf &operator=(const PromptsScopeOf &) = delete;
    P *operator->() { return p; }
    P &get() { return *p; }

private:
    P *p;
    std::unique_ptr<Prompts> previous;
};

using PromptsScope = PromptsScopeOf<ScriptedPrompts>;
