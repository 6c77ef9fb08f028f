#pragma once

#include "store/BankFile.h"
#include "store/BankRows.h"

#include <optional>

enum class Direction { next = 1, back = 2 };

/// The older tests and tasks, by speciality ("type"), in the player's own copies, which keep the
/// viewed marks. Nothing here throws: what is missing or broken is logged and comes back empty.
class OlderTestsStore {
public:
    static constexpr int blockSize = 100;
    static constexpr int noNeighbour = -1;

    OlderTestsStore(Logs& logs, Random& random)
        : random(random), sqlConnectionSync2(logs), sqlConnectionSync3(logs)
    {
    }

    void open(const QString& testsFile, const QString& tasksFile);
    void close();

    int getTestsCn(int type);
    std::vector<BlockEntry> getTests(int type, int block);
    /// The id of the neighbour within the block, or `noNeighbour`.
    int getTestNear(int type, int block, int id, Direction direction = Direction::next);
    /// Also marks the test as viewed.
    std::optional<OlderTest> getTest(int id);
    /// A test as an exam offers it: beside a single right answer the fourth wrong one is left out,
    /// and "<" in the right answers is written "&lt;".
    std::optional<OlderTest> getRandomTest(int type);

    int getTasksCn(int type);
    std::vector<BlockEntry> getTasks(int type, int block);
    int getTaskNear(int type, int block, int id, Direction direction = Direction::next);
    /// Also marks the task as viewed.
    std::optional<OlderTask> getTask(int id);
    /// The id of the task's first question; 0 when it has none.
    int getTaskQstMin(int task);
    /// `number` counts from 1.
    std::optional<SubQuestion> getTaskQst(int task, int number);

private:
    Random& random;
    BankFile sqlConnectionSync2; ///< The tests.
    BankFile sqlConnectionSync3; ///< The tasks.
};
