// SPDX-License-Identifier: GPL-3.0-or-later
// What is typed in the call-sign entry, on arbitrary text, against a small country file and a
// small call area table: resolving never fails hard, a pointed result has a position on the
// globe, and an entry that is not pointed says why.
//
// The input's first line is the entry; the rest, when it reads, replaces the call area table.

#include "common/program_translator.h"
#include "map/core/call_areas.h"
#include "map/core/call_resolution.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

const char kCty[] = "United States: 05: 08: NA: 37.60: 91.87: 5.0: K:\n"
                    "    AA,K,N,W,=KC4AAA<-77.85/-166.67>;\n"
                    "Hawaii: 31: 61: OC: 21.12: 157.48: 10.0: KH6:\n"
                    "    KH6,AH6,NH6,WH6;\n"
                    "Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n"
                    "    JA,7J,8J,=8J1RL;\n";
const char kAreas[] = "@USA\tEtats-Unis\tK\tdistrict\tdistrict\n"
                      "USA\tK*1,N*1,W*1,A[A-L]1\t1\t42.25\t-71.50\n"
                      "USA\tK*4,N*4,W*4,A[A-L]4\t4\t33.10\t-82.30\n"
                      "@Japan\tJapon\tJA\tarea\tzone\n"
                      "Japan\tJ[A-S]1,7[J-N]1,8[J-N]1\t1\t35.80\t139.70\n"
                      "Japan\t=8J1RL\tSyowa\t-69.00\t39.58\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The application the language catalogues are installed on.
    static int argc = 1;
    static char name[] = "fuzz_call_entry";
    static char *argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
    static const std::optional<kartovia::CtyDat> cty = kartovia::CtyDat::parse(kCty);
    static const std::optional<kartovia::CallAreaTable> builtIn =
        kartovia::CallAreaTable::parse(kAreas);
    if (!cty || !builtIn)
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QString entry = QString::fromLatin1(newline < 0 ? bytes : bytes.left(newline));
    std::optional<kartovia::CallAreaTable> fromInput;
    if (newline >= 0)
        fromInput = kartovia::CallAreaTable::parse(bytes.mid(newline + 1));
    const kartovia::CallAreaTable &areas = fromInput ? *fromInput : *builtIn;

    const QStringList catalogue = {QStringLiteral("K\tU.S.A. (NAm)\t38N\t97W"),
                                   QStringLiteral("K4\tUSA ATLANTA (NAm)\t33,75N\t84,39W"),
                                   QStringLiteral("8J\tAntartica @Japan\t67S\t112E")};
    kartovia::CallResolver resolver(&*cty, &areas);
    resolver.setRows(catalogue, catalogue);
    const kartovia::CallTarget t = resolver.resolve(entry);
    using Kind = kartovia::CallTarget::Kind;
    if (t.kind == Kind::NotPointable && t.reason == kartovia::Unpointable::None)
        std::abort();
    if (t.kind == Kind::Row || t.kind == Kind::Entity || t.kind == Kind::Place) {
        if (!(std::fabs(t.latitude) <= 90.0) || !(std::fabs(t.longitude) <= 180.0))
            std::abort();
        for (const kv::Language language : {kv::Language::English, kv::Language::French}) {
            kv::ProgramTranslator::use(language);
            if (kartovia::choiceText(t).isEmpty())
                std::abort();
        }
    }
    return 0;
}
