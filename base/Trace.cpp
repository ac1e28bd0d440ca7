#include "base/Trace.h"

#include <mutex>

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

std::string GetPathArquivoTrace() {
    return PathDentroDe(GetPathReplicado(), "CFTrace.log");
}

namespace {

// Working the path out reads the settings and makes sure of the replica folder: two more look-ups on every line while
// the trace is off. So the path is kept for the installation root and the settings that gave it, and only the file is
// looked up. Another program's change of the installation folder reaches a running one when it starts again.
class PathDoTrace {
public:
    std::string Atual() {
        const std::string raiz = platform::InstallationRoot();
        const uint64_t geracao = GetGeracaoConfiguracoes();
        const std::lock_guard trava(m_mutex);
        if (m_path.empty() || raiz != m_raiz || geracao != m_geracao) {
            m_path = GetPathArquivoTrace();
            m_raiz = raiz;
            m_geracao = geracao;
        }
        return m_path;
    }

private:
    std::mutex m_mutex;
    std::string m_raiz;
    uint64_t m_geracao = 0;
    std::string m_path;
};

}  // namespace

bool TraceEstaLigado() {
    // Never destroyed: static destructors still write to the trace.
    static union Imortal {
        PathDoTrace path{};
        ~Imortal() {}
    } compartilhado;
    return platform::FileExists(compartilhado.path.Atual());
}

void GravaLinhaTrace(std::string_view texto) {
    const std::string linha = Formata("%s - %s\r\n", CCFDataEx::Agora().GetDataHora(), texto);
    platform::Attempt(
        [&] { platform::File(GetPathArquivoTrace(), platform::OpenMode::Append).Append(platform::AsBytes(linha)); });
}
