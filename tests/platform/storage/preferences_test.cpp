/*
 * Tests the store of named values that lasts between launches: types and fallbacks, the moment
 * changes are written, and a save that is damaged, newer than the game, interrupted by a kill or
 * refused by the disk. Changes are held in memory and go to disk some frames later, or sooner
 * through save() and the end of a frame, quitting() or destruction. To see what was written, tests
 * reopen the file with another Preferences, as the next launch would. Whatever kills a process or
 * takes away its rights happens in a child, so the test program itself goes on.
 */
#include "platform/storage/preferences.h"

#include <climits>
#include <random>

#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/scene/world.h"
#include "platform/storage/scratch.h"

namespace vx {
namespace {

class PreferencesTest : public ScratchTest {
protected:
    std::filesystem::path save() const { return folder / "save.db"; }
    /// What another launch of the game would find on the disk now.
    Preferences::Values onDisk() const { return Preferences(save()).values(); }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndAnyOtherReadsAsTheFallback) {
    {
        // Nothing here calls save(): the end of the block destroys the store, and that must write
        // everything out.
        Preferences preferences(save());
        preferences.set("coins", 1500);
        preferences.set("MusicValue", 0.25f);
        preferences.set("FirstLaunchDate", "12/03/2024 18:40:00");
        preferences.set("empty", "");
        preferences.set("extreme", INT_MIN);
        preferences.set("swapped", "text first");
        preferences.set("swapped", 3);  // the newer type wins
    }
    const Preferences reopened(save());
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Fallbacks are 7, 7.5 and "fallback"; each key answers only for its own type.
    for (const Case& c : {Case{"coins", 1500, 7.5f, "fallback"}, Case{"MusicValue", 7, 0.25f, "fallback"},
                          Case{"FirstLaunchDate", 7, 7.5f, "12/03/2024 18:40:00"}, Case{"empty", 7, 7.5f, ""},
                          Case{"extreme", INT_MIN, 7.5f, "fallback"}, Case{"swapped", 3, 7.5f, "fallback"},
                          Case{"never set", 7, 7.5f, "fallback"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(reopened.getInt(c.key, 7), c.asInt);
        EXPECT_EQ(reopened.getFloat(c.key, 7.5f), c.asFloat);
        EXPECT_EQ(reopened.getString(c.key, "fallback"), c.asString);
    }
    // An empty string is a value like any other, so has() must tell it from a key that was never
    // set.
    EXPECT_TRUE(reopened.has("empty"));
    EXPECT_FALSE(reopened.has("never set"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(PreferencesTest, AddingStopsAtTheEndsOfAnInteger) {
    // Built without a path, as only the arithmetic matters here.
    Preferences preferences;
    struct Case {
        Preferences::Value start;
        int amount;
        int result;
    };
    // Sums stop at the limits and do not wrap: INT_MAX - 1 plus 5 gives INT_MAX. A start that is
    // not an integer counts as 0, so 2.5 plus 1 gives 1, and the key then holds an integer.
    for (const Case& c : {Case{10, -15, -5}, Case{INT_MAX - 1, 5, INT_MAX}, Case{INT_MIN + 1, -5, INT_MIN},
                          Case{"not a number", 4, 4}, Case{2.5f, 1, 1}}) {
        preferences.set("coins", c.start);
        preferences.add("coins", c.amount);
        EXPECT_EQ(preferences.getInt("coins"), c.result);
    }
}

class CommitTest : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        // The world owns the store and ends its frames for it; this pointer only borrows it and is
        // good for as long as the world lives.
        preferences = &world.provide<Preferences>(std::make_unique<Preferences>(save()));
        world.addScene("Menu Scene", [](World&) {});
    }

    World world;
    Preferences* preferences = nullptr;
};

TEST_F(CommitTest, OneFramesChangesReachTheDiskTogetherWithinASecond) {
    preferences->set("coins", 100);
    preferences->set("gun", 2);
    preferences->set("DSR50", 1);
    EXPECT_TRUE(onDisk().empty()) << "nothing is written inside the frame";

    int frames = 0;
    // Stops at the first read that finds anything. The comparison after it wants all three values,
    // so a commit that split them would be caught, and one that never came ends the loop after a
    // second of frames.
    while (onDisk().empty() && frames < Time::framesPerSecond) {
        world.step();
        ++frames;
    }
    EXPECT_EQ(onDisk(), (Preferences::Values{{"coins", 100}, {"gun", 2}, {"DSR50", 1}})) << "after " << frames;

    // A value rewritten every frame unchanged costs nothing; a changed one goes out again.
    for (int i = 0; i < Time::framesPerSecond; ++i) {
        preferences->set("coins", 100);
        world.step();
    }
    preferences->set("coins", 80);
    for (int i = 0; i < Time::framesPerSecond; ++i) world.step();
    EXPECT_EQ(onDisk().at("coins"), Preferences::Value{80});
}

TEST_F(CommitTest, SceneLoadsFocusLossAndQuittingWriteAtOnce) {
    // Focus loss and quitting are not followed by a step, so they must write within the call
    // itself; the other two get one frame. Focus is given back at once, ready for the next
    // trigger.
    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"an asked-for save", [&] { preferences->save(), world.step(); }},
        {"a scene load", [&] { world.loadScene("Menu Scene"), world.step(); }},
        {"focus loss", [&] { world.setFocus(false), world.setFocus(true); }},
        {"quitting", [&] { world.quit(); }},
    };
    int coins = 0;
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        // A new number for each trigger, so a value left by the previous one cannot pass for a
        // fresh write.
        preferences->set("coins", ++coins);
        trigger();
        EXPECT_EQ(onDisk().at("coins"), Preferences::Value{coins});
    }
}

TEST_F(PreferencesTest, APurchaseSurvivesAKillWholeOrNotAtAll) {
    constexpr int price = 250;
    // The seed is fixed, so the pauses are the same in every run, though the point in the child's
    // work where each kill lands still varies.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(0, 15'000);  // microseconds
    int purchases = 0;
    int roundsThatBought = 0;
    for (int round = 0; round < 40; ++round) {
        // The child says when its first purchase is on the disk, so that even on a busy machine the kill lands while
        // it is writing, at a random moment after that.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            Preferences preferences(save());
            // Goes on from what earlier rounds left, so the rifle numbers have no gaps. The loop
            // has no way out: the child must not run on into the rest of the test, and only the
            // kill ends it.
            for (int n = preferences.getInt("purchases") + 1;; ++n) {
                // A purchase is these five changes, written together at one endFrame(). A kill may
                // lose the whole set but must not leave a part of it.
                preferences.add("coins", -price);
                preferences.set(fmt::format("rifle{}", n), 1);
                preferences.set("gun", n);
                preferences.set("receipt", fmt::format("rifle {} for {}", n, price));
                preferences.set("purchases", n);
                preferences.save();
                preferences.endFrame();
                if (started[1] >= 0) {
                    const char ready = 1;
                    (void)!::write(started[1], &ready, 1);
                    // The exchange marks the pipe as used, so only the first purchase sends the
                    // signal.
                    close(std::exchange(started[1], -1));
                }
            }
        }
        // The parent gives up its copy of the writing end, so a child that dies early shows as a
        // hang-up and does not cost the full five seconds.
        close(started[1]);
        pollfd waiting{started[0], POLLIN, 0};
        poll(&waiting, 1, 5000);
        close(started[0]);
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        // Waits until the child is really gone before the file is opened again.
        waitpid(child, nullptr, 0);

        const Preferences reopened(save());
        const int bought = reopened.getInt("purchases");
        SCOPED_TRACE(fmt::format("round {}, {} purchases", round, bought));
        // Purchases found in an earlier round must still be there.
        ASSERT_GE(bought, purchases);
        roundsThatBought += bought > purchases;
        purchases = bought;
        // Everything must agree with the purchase counter. After 3 purchases coins is -750, gun is
        // 3, the receipt names rifle 3 and there is no rifle4. The store then holds 7 values:
        // coins, gun, receipt, purchases and three rifles.
        EXPECT_EQ(reopened.getInt("coins"), -price * bought);
        EXPECT_EQ(reopened.getInt("gun", -1), bought == 0 ? -1 : bought);
        EXPECT_EQ(reopened.getString("receipt"), bought == 0 ? "" : fmt::format("rifle {} for {}", bought, price));
        EXPECT_EQ(reopened.getInt(fmt::format("rifle{}", bought + 1)), 0);
        EXPECT_EQ(reopened.values().size(), bought == 0 ? 0U : 4U + bought);
    }
    EXPECT_TRUE(notices.empty()) << notices.front();
    EXPECT_GT(roundsThatBought, 10) << "the kills should land while purchases are being written";
}

/// What to put where the save goes.
struct Damage {
    // Becomes the end of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    std::function<void(const std::filesystem::path&)> inflict;
};

class DamagedSaveTest : public PreferencesTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsSetAsideAndAFreshSaveBegun) {
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        // On the second pass this strikes the good save that the first pass wrote; the store that
        // wrote it was closed at the end of the loop body.
        GetParam().inflict(save());
        // Read before the store opens the file, to show that what is set aside is the damaged
        // save, byte for byte.
        const std::string damaged = contents(save());
        notices.clear();

        Preferences preferences(save());
        EXPECT_TRUE(preferences.values().empty());
        ASSERT_EQ(notices.size(), 1U);
        EXPECT_THAT(notices[0], testing::HasSubstr(save().string()));
        // The second damage must not take the place of the first one.
        const std::filesystem::path kept = folder / (time == 1 ? "save.damaged.db" : "save.damaged-2.db");
        EXPECT_THAT(notices[0], testing::HasSubstr(kept.filename().string()));
        EXPECT_EQ(contents(kept), damaged);

        preferences.set("coins", 9);
        preferences.save();
        preferences.endFrame();
        // This is the store's own yes or no; the fixture's onDisk() below reopens the file and
        // returns its values.
        EXPECT_TRUE(preferences.onDisk());
        EXPECT_EQ(onDisk().at("coins"), Preferences::Value{9});
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "save.damaged.db"));
}

/// A real save big enough to span many pages.
void writeLargeSave(const std::filesystem::path& file) {
    Preferences preferences(file);
    // 400 values of 100 characters make at least 40,000 bytes, so the scribble at byte 12,388
    // further down lies well inside the file. They are written when the store is destroyed on
    // return.
    for (int i = 0; i < 400; ++i) preferences.set(fmt::format("key{}", i), std::string(100, 'a' + i % 26));
}

// Where the database header keeps the marks of a save of ours.
constexpr std::streamoff layoutVersionAt = 60;
constexpr std::streamoff applicationIdAt = 68;

void patchHeader(const std::filesystem::path& file, std::streamoff at, std::uint32_t value) {
    // Opened for reading as well as writing, which keeps the rest of the file; writing alone would
    // empty it first.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(at);
    // Most significant byte first: 0x12345678 goes out as 12 34 56 78.
    for (int shift = 24; shift >= 0; shift -= 8) stream.put(static_cast<char>(value >> shift));
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, DamagedSaveTest,
    testing::Values(Damage{"NotADatabase", [](const auto& file) { write(file, "{\"coins\": 100}\n"); }},
                    Damage{"RandomBytes",
                           [](const auto& file) {
                               // Seeded, so every run gets the same noise.
                               std::mt19937 random(3);
                               std::string bytes(8192, '\0');
                               for (char& byte : bytes) byte = static_cast<char>(random());
                               write(file, bytes);
                           }},
                    Damage{"Truncated",
                           [](const auto& file) {
                               writeLargeSave(file);
                               // The start of the file is intact and half of the content is gone,
                               // so looking at the header alone would not reveal this.
                               std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                           }},
                    Damage{"ScribbledOver",
                           [](const auto& file) {
                               writeLargeSave(file);
                               std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
                               // Bytes 12,388 to 12,987 change, all within the fourth block of
                               // 4096. The header and the length of the file stay as they were.
                               stream.seekp(4096 * 3 + 100);
                               stream << std::string(600, '\x7f');
                           }},
                    Damage{"AnotherProgramsDatabase",
                           [](const auto& file) {
                               writeLargeSave(file);
                               // The database itself stays sound; only its mark no longer says
                               // that it is ours.
                               patchHeader(file, applicationIdAt, 0x12345678);
                           }},
                    Damage{"AnUnknownLayout",
                           [](const auto& file) {
                               writeLargeSave(file);
                               // Layout 0 in a file with content counts as damage, whereas layout
                               // 2 is taken for a newer game's save in a test below.
                               patchHeader(file, layoutVersionAt, 0);
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(PreferencesTest, AnEmptyFileIsBegunInPlaceWithoutAWord) {
    // A file of no bytes holds nothing to lose, so it is not treated as damage.
    write(save(), "");
    Preferences preferences(save());
    preferences.set("coins", 1);
    preferences.save();
    preferences.endFrame();
    EXPECT_TRUE(preferences.onDisk());
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(onDisk().size(), 1U);
}

TEST_F(PreferencesTest, ASaveFromANewerGameIsLeftAloneAndPlayGoesOnInMemory) {
    writeLargeSave(save());
    patchHeader(save(), layoutVersionAt, 2);
    // Compared again at the end: a newer save must be neither rewritten nor moved, even when
    // quitting() asks for a write.
    const std::string before = contents(save());

    Preferences preferences(save());
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_THAT(notices[0], testing::HasSubstr("newer version"));
    preferences.set("coins", 1);
    preferences.quitting();
    EXPECT_FALSE(preferences.onDisk());
    EXPECT_EQ(preferences.getInt("coins"), 1);
    EXPECT_EQ(contents(save()), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "save.damaged.db"));
}

/// Runs `scenario` in a child process; its exit code is the number of the first check that failed.
int inChild(const std::function<int()>& scenario) {
    const pid_t child = fork();
    // Leaves at once, without running the exit handlers that the child inherited from the test
    // program.
    if (child == 0) _exit(scenario());
    int status = 0;
    waitpid(child, &status, 0);
    // 200 means that the child ended without an exit code, for instance by a signal; the
    // scenarios' own numbers are far smaller.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

/// Takes write access to `folder` and its files away from this process. Root writes anywhere, so it becomes an
/// ordinary user instead; the scratch folder lets every user read.
void loseWriteAccess(const std::filesystem::path& folder) {
    if (geteuid() == 0) {
        // The group must change first, because after setuid() the process no longer has the right
        // to do it. There is no way back from either, so this belongs in a child; exit code 100
        // tells that it failed.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        return;
    }
    constexpr auto writable = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                              std::filesystem::perms::others_write;
    // These permissions outlive the child, so the parent has to restore them afterwards.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::permissions(entry.path(), writable, std::filesystem::perm_options::remove);
    }
    std::filesystem::permissions(folder, writable, std::filesystem::perm_options::remove);
}

/// Lets a full disk be felt: any write that would make a file longer fails.
void fillTheDisk() {
    // By default this signal kills the process. Ignored, it lets the write fail with an error that
    // the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{0, 0};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(PreferencesTest, ADiskThatRefusesLeavesPlayGoingOnAndTheOldSaveIntact) {
    {
        Preferences preferences(save());
        preferences.set("coins", 5);
    }
    const std::string before = contents(save());

    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"a read-only folder", [this] { loseWriteAccess(folder); }},
        {"a full disk", fillTheDisk},
    };
    for (const auto& [name, refuse] : refusals) {
        SCOPED_TRACE(name);
        // The refusal comes before the store is opened, so the old save can be read but not
        // changed. The list of messages is declared ahead of the store and so outlives it, and can
        // still take a line logged while the store is destroyed.
        const int failed = inChild([&] {
            refuse();
            std::vector<std::string> told;
            log::setSink([&](log::Level, std::string_view line) { told.emplace_back(line); });
            Preferences preferences(save());
            if (preferences.getInt("coins") != 5) return 1;
            preferences.set("coins", 7);
            preferences.quitting();
            if (preferences.onDisk()) return 2;
            if (preferences.getInt("coins") != 7) return 3;
            if (told.size() != 1 || told[0].find("could not be saved") == std::string::npos) return 4;
            // Another value and another failed write, which must stay silent.
            preferences.set("coins", 8);
            preferences.quitting();
            return told.size() == 1 ? 0 : 5;  // one word, not one for each try
        });
        EXPECT_EQ(failed, 0);
        restoreWriteAccess();
        // Neither attempt may have touched the old save, not even in part.
        EXPECT_EQ(contents(save()), before);
        EXPECT_EQ(Preferences(save()).getInt("coins"), 5);
    }
}

TEST_F(PreferencesTest, ASaveThatCannotBeBegunLeavesPlayInMemory) {
    const std::filesystem::path empty = folder / "empty";
    std::filesystem::create_directory(empty);
    const int failed = inChild([&] {
        // No save exists yet and the folder accepts no new file, so the opening itself fails. In
        // the test above the old save could be opened, and only writing failed.
        loseWriteAccess(empty);
        std::vector<std::string> told;
        log::setSink([&](log::Level, std::string_view line) { told.emplace_back(line); });
        Preferences preferences(empty / "save.db");
        if (told.size() != 1 || told[0].find("could not be opened") == std::string::npos) return 1;
        preferences.set("coins", 3);
        preferences.quitting();
        if (preferences.getInt("coins") != 3 || preferences.onDisk()) return 2;
        return told.size() == 1 ? 0 : 3;
    });
    EXPECT_EQ(failed, 0);
    restoreWriteAccess();
    // A failed start must not leave a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(empty));
}

}  // namespace
}  // namespace vx
