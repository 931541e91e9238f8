// SPDX-License-Identifier: GPL-3.0-or-later
// Propagation speed: every record of an element file at COUNT times, START minutes from each
// epoch and STEP minutes apart, REPEATS times; prints the median positions per second and a sum
// of the positions (which the driver compares with python3-sgp4's, so both did the same work).
// Usage: bench_orbits FILE START STEP COUNT REPEATS

#include "orbits/sgp4.h"
#include "orbits/tle_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_orbits FILE START STEP COUNT REPEATS\n");
        return 2;
    }
    const orbits::TleFileResult file = orbits::readTleFile(QString::fromLocal8Bit(argv[1]));
    if (!file.ok || file.contents.records.empty()) {
        std::fprintf(stderr, "bench_orbits: no elements in %s\n", argv[1]);
        return 1;
    }
    const double start = std::atof(argv[2]), step = std::atof(argv[3]);
    const int count = std::atoi(argv[4]), repeats = std::atoi(argv[5]);
    std::vector<orbits::Sgp4> satellites;
    for (const orbits::Tle &t : file.contents.records)
        satellites.emplace_back(t);

    std::vector<double> rates;
    double sum = 0;
    long long errors = 0;
    for (int r = 0; r < repeats; ++r) {
        sum = 0;
        errors = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (const orbits::Sgp4 &s : satellites)
            for (int i = 0; i < count; ++i) {
                const orbits::StateVector v = s.at(start + i * step);
                if (v.error == orbits::Sgp4Error::None)
                    sum += v.position[0] + v.position[1] + v.position[2];
                else
                    ++errors;
            }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
        rates.push_back(double(satellites.size()) * count / took.count());
    }
    std::sort(rates.begin(), rates.end());
    std::printf("%.0f %.6f %lld\n", rates[rates.size() / 2], sum, errors);
    return 0;
}
