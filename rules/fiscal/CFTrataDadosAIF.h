#pragma once

#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "rules/CFTrataDados.h"

// The entry of the refresh's screen that a refusal points at.
namespace CampoTelaAIF {
enum : uint16_t { Nenhum = 0, Periodo = 1, Produtos = 3, Informacoes = 4 };
}

// The manager's side of the refresh of stored fiscal data (CCFAtualizaInfoFiscalFacade).
class CCFTrataDadosAIF : public CCFTrataDados {
public:
    bool ValidaFitro(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro, bool exigeProdutos);
    // Whether the product is not yet in the list.
    static bool ValidaProdutoServico(uint32_t produto, const CCFArray<uint32_t>& lista);

    // Runs the refresh and gives the path of its log. A run that changed nothing is false, with an information.
    bool ExecutaAIF(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro, std::string* arquivoLog);
    bool GravaLog(const CCFArray<CCFDadosTipoMensagem>& mensagens, std::string* arquivoLog);
};
