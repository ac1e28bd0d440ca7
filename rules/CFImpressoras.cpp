/*
 * Fills a list with the printers that the platform finds in a file: the one named in the settings
 * or, if none is, /etc/printcap.
 */
#include "rules/CFImpressoras.h"

#include "base/settings/Registro.h"
#include "platform/Devices.h"

namespace {

constexpr std::string_view kArquivoImpressorasPadrao = "/etc/printcap";

}  // namespace

void CCFImpressoras::GetImpressoras(CCFArray<CCFDadosImpressora>* lista) {
    // Emptied first, so that a repeated call replaces the entries instead of doubling them.
    lista->RemoveAll();
    const std::string arquivo = LeValorRegistro(GetChaveSistema(TipoSistema::ZQECF), kValorArquivoImpressoras);
    for (const platform::PrinterInfo& instalada :
         platform::ListPrinters(arquivo.empty() ? kArquivoImpressorasPadrao : arquivo)) {
        CCFDadosImpressora impressora;
        impressora.SetDriver(instalada.description);
        impressora.SetNome(instalada.name);
        lista->Adiciona(impressora);
    }
}
