#include "base/Trace.h"

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "platform/FileSystem.h"

std::string GetPathArquivoTrace() {
    return PathDentroDe(GetPathReplicado(), "CFTrace.log");
}

bool TraceEstaLigado() {
    return platform::FileExists(GetPathArquivoTrace());
}

void GravaLinhaTrace(std::string_view texto) {
    const std::string linha = Formata("%s - %s\r\n", CCFDataEx::Agora().GetDataHora(), texto);
    platform::Attempt(
        [&] { platform::File(GetPathArquivoTrace(), platform::OpenMode::Append).Append(platform::AsBytes(linha)); });
}
