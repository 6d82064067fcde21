// The run's report shares the terminal with the engine's log (stderr): each line must leave the
// process whole and at once, not sit half in a buffer that another stream's line then splits.

#include "app/PlayReport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

TEST(PlayReportTest, EachLineIsWrittenOutWholeAsSoonAsItIsReported) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
    std::FILE* out = fdopen(fds[1], "w");  // a pipe: fully buffered, as when the run's output is piped
    ASSERT_NE(out, nullptr);
    tidewake::PlayReport report(false, out);
    char buffer[256];
    for (const char* text : {"tap ShopButton", "buy boat 2 for 1200 gold"}) {
        report.note(42, text);
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        ASSERT_GT(got, 0) << "still in the buffer: " << text;
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(got)), std::string("frame 42: autoplay: ") + text + "\n");
    }
    std::fclose(out);
    close(fds[0]);
}

}  // namespace
