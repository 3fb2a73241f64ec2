#pragma once

// The raw I/O that the record benchmarks compare themselves with: the same
// bytes read in one go into a warm, reused buffer, and written and synced
// to the disk the way a save is.

#include "basic/RecordFile.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Bench {

inline std::string RawRead(const std::string& path)
{
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
    return bytes;
}

// The raw read that loads are measured against: the whole file read into
// one buffer that every iteration reuses, so that neither the file (in the
// page cache) nor the buffer (touched once here) is met for the first time.
class RawReader {
public:
    explicit RawReader(std::size_t bytes) : m_Buffer(bytes + 1, '\0') {}

    // True when the file holds exactly the expected number of bytes.
    bool Read(const std::string& path)
    {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        std::size_t total = 0;
        ssize_t got;
        while ((got = read(fd, m_Buffer.data() + total, m_Buffer.size() - total)) > 0)
            total += static_cast<std::size_t>(got);
        close(fd);
        return got == 0 && total + 1 == m_Buffer.size();
    }

private:
    std::vector<char> m_Buffer;
};

inline bool RawWrite(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && fsync(fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

// Reports MB/s for `bytes` bytes handled per iteration.
inline void SetBytes(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

// The file a benchmark saves its generated record to once, with the bytes
// written; removed when the benchmark ends.
struct SavedFile {
    explicit SavedFile(const char* name)
    {
        const char* folder = std::getenv("TMPDIR");
        path = std::string(folder ? folder : "/tmp") + "/" + name;
    }
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;
    ~SavedFile() { std::remove(path.c_str()); }

    template <typename Record>
    void Save(Record& record)
    {
        Basic::CBinFile file(path.c_str(), "wb");
        const bool written = record.WriteToFile(file);
        if (!(file.Close() && written))
            std::abort();
        bytes = RawRead(path);
    }

    std::string path;
    std::string bytes;
};

namespace Detail {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Times `recordStep` beside `rawStep` in every iteration, after an untimed
// `prepare`; reports the record's time, MB/s, the raw MB/s and the ratio x_raw.
template <typename Prepare, typename RecordStep, typename RawStep>
void Compare(benchmark::State& state, std::size_t bytes, Prepare prepare, RecordStep recordStep, RawStep rawStep)
{
    double recordSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        prepare();
        const auto start = Clock::now();
        if (!recordStep())
            state.SkipWithError("record step failed");
        const auto recordDone = Clock::now();
        if (!rawStep())
            state.SkipWithError("raw step failed");
        const auto rawDone = Clock::now();
        state.SetIterationTime(Seconds(start, recordDone));
        recordSeconds += Seconds(start, recordDone);
        rawSeconds += Seconds(recordDone, rawDone);
    }
    SetBytes(state, bytes);
    const double megabytes = static_cast<double>(bytes) * static_cast<double>(state.iterations()) / 1e6;
    state.counters["raw_MB/s"] = megabytes / rawSeconds;
    state.counters["x_raw"] = recordSeconds / rawSeconds;
}

}  // namespace Detail

// Loading a fresh `Record` from `path` beside the raw read of the same file.
template <typename Record>
void CompareLoad(benchmark::State& state, const std::string& path, std::size_t bytes)
{
    std::unique_ptr<Record> record;
    RawReader raw(bytes);
    Detail::Compare(
        state, bytes, [&] { record = std::make_unique<Record>(); },
        [&] { return Basic::LoadFromPath(*record, path.c_str()) == Basic::EFileResult::Done; },
        [&] { return raw.Read(path); });
}

// Saving `record` to `path` beside the raw write of `bytes` to another file.
template <typename Record>
void CompareSave(benchmark::State& state, Record& record, const std::string& path, const std::string& bytes)
{
    const std::string rawPath = path + ".raw";
    Detail::Compare(
        state, bytes.size(), [] {},
        [&] {
            Basic::CBinFile file(path.c_str(), "wb");
            const bool written = record.WriteToFile(file);
            return file.Close() && written;
        },
        [&] { return RawWrite(rawPath, bytes); });
    std::remove(rawPath.c_str());
}

}  // namespace Bench
