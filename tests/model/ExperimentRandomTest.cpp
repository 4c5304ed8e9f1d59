// Long random command sequences against a small reference of the experiment written here:
// running flag, flux rung, clock and the next timer interval. The default run plays 10^5
// commands from a fixed seed; VELMORA_RANDOM_COMMANDS and VELMORA_RANDOM_SEED change either,
// and a failure prints the seed and the command number to replay it.
#include "ExpectedReadouts.h"
#include "Experiment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kStartRung = 18; // flux 100

// An unset or empty variable gives Default; other text is read as a decimal number.
std::uint64_t FromEnvironment(const char* Name, std::uint64_t Default)
{
    const char* Value = std::getenv(Name);
    return Value && *Value ? std::strtoull(Value, nullptr, 10) : Default;
}

struct TReference {
    bool Running = false;
    std::size_t Rung = kStartRung;
    long long ClockMs = 0;
    // Stored rather than derived from Rung, because a flux change does not alter the interval
    // already under way. After FluxDown to 3, the pending tick still counts 100 ms and only its
    // plan asks for 333.
    int NextIntervalMs = 100;

    int Flux() const { return kLadder[Rung]; }
    std::string TimeText() const { return ExpectedTimeText(ClockMs); }
    std::string FluxText() const { return ExpectedFluxText(Flux()); }
    // From flux 10 up, ticks stay 100 ms apart and carry Flux / 10 arrivals, so 100 gives 10.
    // Below that a tick carries one arrival and the interval stretches instead: flux 3 gives 1000
    // / 3 = 333 ms.
    int TickCount() const { return Flux() < 10 ? 1 : Flux() / 10; }
    int TickInterval() const { return Flux() < 10 ? 1000 / Flux() : 100; }
};

// The order is shared with kCommandNames and with the weights of PickCommand, both of which are
// indexed by the enumerator's value.
enum class TCommand { Run, Stop, Clear, AddOne, Step, FluxUp, FluxDown, Tick };
const char* const kCommandNames[]
    = { "Run", "Stop", "Clear", "AddOne", "Step", "FluxUp", "FluxDown", "Tick" };

} // namespace

TEST(ExperimentRandomTest, AgreesWithTheReferenceOnRandomCommands)
{
    const std::uint64_t Seed = FromEnvironment("VELMORA_RANDOM_SEED", 20261218);
    const std::uint64_t Commands = FromEnvironment("VELMORA_RANDOM_COMMANDS", 100000);
    SCOPED_TRACE("replay with VELMORA_RANDOM_SEED=" + std::to_string(Seed));
    std::mt19937_64 Random(Seed);
    // Step is rare: it is the one command that costs up to 10^4 arrivals.
    std::discrete_distribution<int> PickCommand({ 10, 10, 6, 10, 1, 14, 14, 35 });

    TExperiment Experiment;
    // Reset takes the low 32 bits of the seed, while the command generator above uses all 64.
    EXPECT_EQ(Experiment.Reset(static_cast<std::uint32_t>(Seed)), TReference().FluxText());
    TReference Reference;

    for (std::uint64_t Index = 0; Index < Commands; ++Index) {
        // The weights add up to 100, so each one is the percentage of its command.
        const auto Command = static_cast<TCommand>(PickCommand(Random));
        // About one command in twenty gets a screen of 1 to 3 pixels a side, where rounding
        // reaches the edges often. The size changes with every command, so the experiment cannot
        // rely on an earlier one.
        const bool Tiny = Random() % 20 == 0;
        const int Width
            = Tiny ? 1 + static_cast<int>(Random() % 3) : 1 + static_cast<int>(Random() % 1000);
        const int Height
            = Tiny ? 1 + static_cast<int>(Random() % 3) : 1 + static_cast<int>(Random() % 700);
        std::size_t Arrivals = 0;
        // Stays 0 unless a command is due to paint, so a Tick while stopped fails if it emits
        // anything.
        std::size_t Promised = 0;
        bool InBounds = true;
        // InBounds latches: one hit outside the screen keeps it false for the rest of the command.
        // The far edges count as inside.
        const auto Paint = [&](const TArrival& Hit) {
            ++Arrivals;
            InBounds = InBounds && Hit.X >= 0 && Hit.X <= Width && Hit.Y >= 0 && Hit.Y <= Height;
        };
        // Both texts stay empty for commands that return none, which lets one comparison after the
        // switch serve them all.
        std::string Shown;
        std::string Expected;

        switch (Command) {
        case TCommand::Run:
            Experiment.Run();
            Reference.Running = true;
            break;
        case TCommand::Stop:
            Experiment.Stop();
            Reference.Running = false;
            break;
        case TCommand::Clear:
            Shown = Experiment.Clear();
            // Only the clock goes back; the running flag, the rung and the pending interval
            // survive a Clear.
            Reference.ClockMs = 0;
            Expected = Reference.TimeText();
            break;
        case TCommand::AddOne:
            // A single arrival leaves the clock alone and is allowed whether or not the experiment
            // runs.
            Paint(Experiment.AddOne(Width, Height));
            Promised = 1;
            break;
        case TCommand::Step:
            Shown = Experiment.Step(Width, Height, Paint);
            Promised = static_cast<std::size_t>(Reference.Flux());
            // A Step is one second of flux, running or stopped, and does not touch the pending
            // tick interval.
            Reference.ClockMs += 1000;
            Expected = Reference.TimeText();
            break;
        case TCommand::FluxUp:
            Shown = Experiment.FluxUp();
            Reference.Rung = std::min(Reference.Rung + 1, kLadder.size() - 1);
            Expected = Reference.FluxText();
            break;
        case TCommand::FluxDown:
            Shown = Experiment.FluxDown();
            // Rung is unsigned, so the bottom has to be tested before subtracting or it would wrap
            // around.
            Reference.Rung = Reference.Rung == 0 ? 0 : Reference.Rung - 1;
            Expected = Reference.FluxText();
            break;
        case TCommand::Tick: {
            const auto Report = Experiment.Tick(Reference.NextIntervalMs, Width, Height, Paint);
            ASSERT_EQ(Report.has_value(), Reference.Running) << "command " << Index;
            if (Report) {
                // The clock must advance by the interval that has just elapsed before the next one
                // overwrites it; the count and the new interval both come from the current flux.
                Reference.ClockMs += Reference.NextIntervalMs;
                Promised = static_cast<std::size_t>(Reference.TickCount());
                Reference.NextIntervalMs = Reference.TickInterval();
                Shown = Report->TimeText;
                Expected = Reference.TimeText();
                ASSERT_EQ(
                    Report->Plan, (TTickPlan { Reference.TickCount(), Reference.NextIntervalMs }))
                    << "command " << Index;
            }
            break;
        }
        }

        // The full state is compared after every command, so a command that disturbs something it
        // should leave alone is caught at its own index.
        const auto& State = Experiment.CurrentState();
        ASSERT_EQ(Shown, Expected) << "command " << Index << " " << kCommandNames[int(Command)];
        ASSERT_EQ(Arrivals, Promised) << "command " << Index << " " << kCommandNames[int(Command)];
        ASSERT_TRUE(InBounds) << "command " << Index << " on " << Width << " x " << Height;
        ASSERT_EQ(State.Running, Reference.Running) << "command " << Index;
        ASSERT_EQ(State.Flux, Reference.Flux()) << "command " << Index;
        // Whole milliseconds are exact in a double at these sizes, so plain equality is enough.
        ASSERT_EQ(State.ElapsedMs, static_cast<double>(Reference.ClockMs)) << "command " << Index;
        // The readouts are asked for separately as well, which also covers commands that return no
        // text.
        ASSERT_EQ(Experiment.TimeReadout(), Reference.TimeText()) << "command " << Index;
        ASSERT_EQ(Experiment.FluxReadout(), Reference.FluxText()) << "command " << Index;
    }
}
