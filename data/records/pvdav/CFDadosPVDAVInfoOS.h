#pragma once

#include "base/CFDadosReg.h"

// What a service order repairs. Bits, so that a filter can combine them.
namespace TipoItemConserto {
enum : uint8_t { Produto = 1, Equipamento = 2, Veiculo = 4 };
}

#pragma pack(push, 4)

// The object under repair. Every DAV-OS has one.
struct _REG_CF_PVDAV_INFOOSPS {
    uint64_t ulChaveCompostaSubstituido;  // the DAV-OS that this one replaces; 0 for none
    uint32_t ulPonteiroEquipamento;
    uint32_t ulPonteiroProdutoChave;
    uint32_t ulPonteiroMarca;
    uint32_t ulPonteiroModelo;
    uint16_t usAno;
    char szNumeroSerie[52];
    char szPlaca[10];
    char szRenavam[12];
    uint8_t ucTipoItemConserto;  // TipoItemConserto
    char cFiller[27];
};
static_assert(sizeof(_REG_CF_PVDAV_INFOOSPS) == 128);

#pragma pack(pop)

class CCFDadosPVDAVInfoOS : public CCFDadosReg<_REG_CF_PVDAV_INFOOSPS> {
public:
    CF_CAMPO(ChaveCompostaSubstituido, ulChaveCompostaSubstituido)
    CF_CAMPO(PonteiroEquipamento, ulPonteiroEquipamento)
    CF_CAMPO(PonteiroProdutoChave, ulPonteiroProdutoChave)
    CF_CAMPO(PonteiroMarca, ulPonteiroMarca)
    CF_CAMPO(PonteiroModelo, ulPonteiroModelo)
    CF_CAMPO(Ano, usAno)
    CF_CAMPO_TEXTO(NumeroSerie, szNumeroSerie)
    CF_CAMPO_TEXTO(Placa, szPlaca)
    CF_CAMPO_TEXTO(Renavam, szRenavam)
    CF_CAMPO(TipoItemConserto, ucTipoItemConserto)
};
