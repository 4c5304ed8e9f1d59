// A uniform source that replays a fixed list of draws, so a test states every value the
// sampler sees and can count how many it took.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

class TScriptedSource {
public:
    TScriptedSource(std::initializer_list<double> Draws) : Script(Draws) { }
    explicit TScriptedSource(std::vector<double> Draws) : Script(std::move(Draws)) { }

    double Next()
    {
        if (Taken >= Script.size()) {
            ADD_FAILURE() << "the sampler drew more than the " << Script.size()
                          << " scripted values";
            return 0.0;
        }
        return Script[Taken++];
    }

    std::size_t DrawsTaken() const { return Taken; }

private:
    std::vector<double> Script;
    std::size_t Taken = 0;
};
