#include "playtest/missions.h"

#include <cstdio>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/fixed_date.h"

namespace vx::playtest {
namespace {

/// The summary line that closes every run of `win` and `lose`.
std::string summary(int passed, int failed) { return fmt::format("{} passed, {} failed", passed, failed); }

/// Plays one mission here, in this process: a fresh run of the game.
bool playHere(const CampaignForm& form, Goal goal, int number, const Playthrough::Options& options, std::ostream& out) {
    const std::string name = fmt::format("{} {}", form.name, number);
    try {
        Playthrough game{options, out};
        fixDate(game.world());
        std::string how;
        // The frame of the outcome, which one seed must repeat to the frame.
        std::int64_t frame = 0;
        game.play([&] {
            how = form.play(game, number, goal);
            frame = game.world().time().frame();
        });
        out << name << ": " << how << ", at frame " << frame << '\n';
        return true;
    } catch (const Failure& error) {
        out << name << ": FAILED at " << error.what() << '\n';
        return false;
    }
}

/// Plays one mission in a child process of this program, with the options that this run was given, and copies its
/// mission line to `out`. Whether it went as asked.
bool playApart(const CampaignForm& form, Goal goal, int number, const Playthrough::Options& options,
               std::ostream& out) {
    std::vector<std::string> words = {"playtest", "--seed", std::to_string(options.seed)};
    const std::string folder = fmt::format("{}-{}", form.name, number);
    if (options.data) words.insert(words.end(), {"--data", (*options.data / folder).string()});
    if (options.shots) words.insert(words.end(), {"--shots", (*options.shots / folder).string()});
    words.insert(words.end(), {std::string(goalName(goal)), std::string(form.name), std::to_string(number)});
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw Failure(fmt::format("{}: no pipe for the mission's process", folder));
    out.flush();
    const pid_t child = fork();
    if (child < 0) throw Failure(fmt::format("{}: no process for the mission", folder));
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    // Its mission line goes on; its own summary would only say "1 passed" or "1 failed" again.
    FILE* from = fdopen(pipeEnds[0], "r");
    char line[4096];
    bool said = false;
    while (std::fgets(line, sizeof line, from)) {
        const std::string text(line);
        if (text == summary(1, 0) + "\n" || text == summary(0, 1) + "\n") continue;
        out << text;
        said = true;
    }
    std::fclose(from);
    int status = 0;
    waitpid(child, &status, 0);
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!said) {
        out << fmt::format("{} {}: FAILED, its process ended with {} {}\n", form.name, number,
                           WIFEXITED(status) ? "status" : "signal",
                           WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    }
    return passed;
}

}  // namespace

std::string_view goalName(Goal goal) { return goal == Goal::Win ? "win" : "lose"; }

int playMissions(const CampaignForm& form, Goal goal, std::optional<int> number, const Playthrough::Options& options,
                 std::ostream& out) {
    int passed = 0;
    int failed = 0;
    if (number) {
        (playHere(form, goal, *number, options, out) ? passed : failed)++;
    } else {
        for (int each = 1; each <= form.missions; ++each) {
            (playApart(form, goal, each, options, out) ? passed : failed)++;
        }
    }
    out << summary(passed, failed) << '\n';
    return failed == 0 ? 0 : 1;
}

}  // namespace vx::playtest
