#include "printer/CFControlePathECF.h"

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "platform/Path.h"

std::string CCFControlePathECF::GetPath(ETipoArquivo tipo) const {
    constexpr std::string_view kNomes[] = {"TDM%s.TXT", "%s.MF",     "MF%s.TXT",  "EMF%s.TXT",
                                           "%s.MFD",    "MFD%s.TXT", "EMFD%s.TXT"};
    const auto indice = static_cast<size_t>(tipo);
    if (indice >= std::size(kNomes))
        return m_pasta;
    if (!EhParteDeNomeSegura(m_numeroSerie))
        return {};
    const std::string raiz = Formata("%s_%08d_%06d", m_numeroSerie, m_dataHora.GetData(), m_dataHora.GetHora());
    return ConcatenaPath(m_pasta, Formata(kNomes[indice], raiz));
}
