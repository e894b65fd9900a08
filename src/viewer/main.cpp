#include "viewer/shell/viewer_program.h"

int main(int argc, char** argv)
{
    return zek::sarvex::runViewer(argc, argv);
}
