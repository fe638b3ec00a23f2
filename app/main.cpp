// cargotown: the game's program. See Program.h.
#include "app/Program.h"

int main(int argc, char** argv) {
    app::ProgramOptions options;
    int code = app::ParseOptions(argc, argv, options);
    if (code >= 0) return code;
    return app::RunProgram(options);
}
