#include "base/Trace.h"

#include "base/Paths.h"
#include "platform/FileSystem.h"

std::string GetPathArquivoTrace() {
    return PathDentroDe(GetPathReplicado(), "CFTrace.log");
}

bool TraceEstaLigado() {
    return platform::FileExists(GetPathArquivoTrace());
}

void GravaLinhaTrace(std::string_view texto) {
    const platform::LocalTime agora = platform::LocalNow();
    const std::string linha = Formata("%02d/%02d/%04d - %02d:%02d:%02d - %s\r\n", agora.day, agora.month, agora.year,
                                      agora.hour, agora.minute, agora.second, texto);
    platform::Attempt(
        [&] { platform::File(GetPathArquivoTrace(), platform::OpenMode::Append).Append(platform::AsBytes(linha)); });
}
