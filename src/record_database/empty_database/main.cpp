// `make_record_database PATH` makes a record database with no records, at the latest version of its tables.
#include "record_database/engine/schema.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: make_record_database PATH\n", stderr);
        return 2;
    }
    const QString error = zek::ledra::createDatabaseFile(QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make_record_database: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
