// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// How long a second start for the same save takes to end. When the
// running game answers, against the request alone. When nothing answers (a
// game still starting, or one without a channel), against the patience the
// start is given. Also how soon a start takes the guard after a silent
// holder ends.
//
//   bench_save_guard [rounds]   (5)

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "process/SaveGuard.h"

using namespace darken;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::milliseconds(1000);
// Must stay well under the ten times kPatience that the last take of a round gets, so that the
// holder ends while that start is still waiting.
constexpr auto kHolderEndsAfter = std::chrono::milliseconds(300);

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double timed(const std::function<void()>& step)
{
    const auto start = Clock::now();
    step();
    return msSince(start);
}

// Sorts its own copy. An even count gives the upper middle value, so {1, 2, 3, 4} yields 3; an
// empty list yields -1.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number, which becomes one round, so the lists of times are
    // never empty.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir run, saves;
    const std::string savePath = QDir(saves.path()).filePath("dat/my.dat").toStdString();
    const auto place = SaveGuardPlace::forSave(run.path().toLocal8Bit().constData(), savePath);
    if (!place) {
        std::printf("bench_save_guard: no place for a guard\n");
        return 1;
    }

    std::vector<double> request, answered, silent, afterEnd;
    bool outcomesRight = true;
    for (int i = 0; i < rounds; ++i) {
        {
            // This block ends both guards before the plain lock below tries the same file without
            // waiting.
            SaveGuard game;
            // &= does not short-circuit, so the guard is still taken after an earlier outcome was
            // wrong.
            outcomesRight &= game.take(place) == SaveGuard::Outcome::Taken;
            request.push_back(timed([&] { askToComeForward(place->socket, kPatience); }));
            SaveGuard second;
            answered.push_back(timed([&] {
                outcomesRight &= second.take(place, kPatience) == SaveGuard::Outcome::HeldElsewhere;
            }));
            QCoreApplication::processEvents();
        }
        // A bare lock on the guard's file: it holds the save but has nothing that answers a
        // request.
        QLockFile holder(QString::fromStdString(place->lockFile));
        outcomesRight &= holder.tryLock(0);
        SaveGuard second;
        silent.push_back(timed([&] {
            outcomesRight &= second.take(place, kPatience) == SaveGuard::Outcome::HeldElsewhere;
        }));
        Clock::time_point ended;
        std::thread ending([&] {
            std::this_thread::sleep_for(kHolderEndsAfter);
            // Stamped before the unlock, so the measured time includes the unlocking and cannot
            // come out negative.
            ended = Clock::now();
            holder.unlock();
        });
        outcomesRight &= second.take(place, kPatience * 10) == SaveGuard::Outcome::Taken;
        const auto taken = Clock::now();
        // The other thread writes ended, so it may only be read after this join.
        ending.join();
        afterEnd.push_back(std::chrono::duration<double, std::milli>(taken - ended).count());
        second.release();
    }

    const double q = median(request), a = median(answered), s = median(silent);
    std::printf("A second start for the same save, median of %d\n", rounds);
    std::printf("answered by the running game:      %7.2f ms; the request alone %.2f ms, ratio %.1f\n", a, q,
                q > 0 ? a / q : 0.0);
    // A ratio near 1 means the start gave up as its patience ran out: 1,000 ms against 1,000 ms
    // prints 1.000.
    std::printf("no answer:                         %7.1f ms; its patience %lld ms, ratio %.3f\n", s,
                static_cast<long long>(kPatience.count()), s / static_cast<double>(kPatience.count()));
    std::printf("a silent holder ends during it:    %7.1f ms from the end to the guard taken\n", median(afterEnd));
    // One wrong outcome in any round fails the run, though the figures are already printed, since
    // such times may measure another path.
    if (!outcomesRight) {
        std::printf("bench_save_guard: a start had another outcome than the game's\n");
        return 1;
    }
    return 0;
}
