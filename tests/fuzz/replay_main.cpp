// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target once over every file of the given folders (or the given files): the seed
// corpora and any crash reproducers become ordinary regression tests in every build, also
// without libFuzzer. Every target is in this one program; the first argument names it:
//   fuzz_replay <target> <folder or file>...

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstring>

using FuzzEntry = int (*)(const std::uint8_t *data, std::size_t size);

#define KV_FUZZ_TARGET(name) extern "C" int kvFuzz_##name(const std::uint8_t *, std::size_t);
#include "fuzz_targets.inc"
#undef KV_FUZZ_TARGET

namespace
{
struct Target {
    const char *name;
    FuzzEntry entry;
};
#define KV_FUZZ_TARGET(name) {#name, &kvFuzz_##name},
const Target kTargets[] = {
#include "fuzz_targets.inc"
};
#undef KV_FUZZ_TARGET
} // namespace

int main(int argc, char **argv)
{
    FuzzEntry fuzz = nullptr;
    for (const Target &t : kTargets)
        if (argc > 1 && std::strcmp(argv[1], t.name) == 0)
            fuzz = t.entry;
    if (!fuzz) {
        std::fprintf(stderr, "usage: %s <target> <folder or file>...; unknown target %s\n", argv[0],
                     argc > 1 ? argv[1] : "(none)");
        return 2;
    }
    int runs = 0;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        QStringList files;
        if (QFileInfo(arg).isDir()) {
            const QDir dir(arg);
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                files.append(dir.filePath(name));
        } else {
            files.append(arg);
        }
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 2;
            }
            const QByteArray bytes = file.readAll();
            fuzz(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                 std::size_t(bytes.size()));
            ++runs;
        }
    }
    std::printf("%d inputs run\n", runs);
    // An empty corpus would make this test pass without testing anything.
    return runs > 0 ? 0 : 1;
}
