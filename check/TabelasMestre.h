#pragma once

// The rule tables of the master family, one per stored record, in the order in which each record's rules run.

#include <string_view>

#include "check/RegrasVerificacao.h"
#include "data/files/Tabelas.h"

namespace Verificacao {

extern const TabelaRegras kVersao;
extern const TabelaRegras kMestre;
extern const TabelaRegras kMestreFilial;
extern const TabelaRegras kControleECF;
extern const TabelaRegras kAtalho;
extern const TabelaRegras kLimiteDesconto;
extern const TabelaRegras kLogCOO;
extern const TabelaRegras kSincronizacao;
extern const TabelaRegras kTrocaOperador;
extern const TabelaRegras kTrocaOperadorPagto;
extern const TabelaRegras kExportacao;
extern const TabelaRegras kExportacaoCampo;
extern const TabelaRegras kExportacaoCategoria;

// The files of the master table, in the order of the run.
struct ArquivoMestre {
    std::string_view rotulo;
    const DescricaoArquivo* descricao;
    const CCFArqBase& (*membro)(const CCFArqBufferMestre&);
    bool unico;  // its one record is record 0
    const TabelaRegras* regras;
};
extern const ArquivoMestre kArquivosMestre[6];

}  // namespace Verificacao
