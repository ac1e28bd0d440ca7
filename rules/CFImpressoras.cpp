#include "rules/CFImpressoras.h"

#include "platform/Devices.h"

void CCFImpressoras::GetImpressoras(CCFArray<CCFDadosImpressora>* lista) {
    lista->RemoveAll();
    for (const platform::PrinterInfo& instalada : platform::ListPrinters()) {
        CCFDadosImpressora impressora;
        impressora.SetDriver(instalada.description);
        impressora.SetNome(instalada.name);
        lista->Adiciona(impressora);
    }
}
