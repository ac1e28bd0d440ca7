#pragma once

// The rule tables of the ERP-connection family, one per stored record, in the order in which each record's rules run,
// and the files of each group in the order of the run. Offsets are those of the stored records (REG_CF_...), which
// RegrasDe checks every field against.

#include <string_view>

#include "check/RegrasVerificacao.h"
#include "data/files/DescricaoArquivo.h"

namespace Verificacao {

struct ArquivoGrupo {
    std::string_view rotulo;
    const DescricaoArquivo* descricao;
    const TabelaRegras* regras;
    bool unico = false;        // its one record is record 0
    bool obrigatorio = false;  // a missing file is reported
};

extern const TabelaRegras kUsuarioAntesDaSenha;
extern const TabelaRegras kUsuarioDepoisDaSenha;
extern const TabelaRegras kCtrlEstoqueAtivo;
extern const TabelaRegras kSaldoEstoque;

extern const ArquivoGrupo kGrupoCtrlAtualizacao[1];
extern const ArquivoGrupo kGrupoEmpresa[1];
extern const ArquivoGrupo kGrupoFilial[1];
extern const ArquivoGrupo kGrupoUsuario[3];
extern const ArquivoGrupo kGrupoCliente[1];
extern const ArquivoGrupo kGrupoVendedor[1];
extern const ArquivoGrupo kGrupoFormaPagto[1];
extern const ArquivoGrupo kGrupoCondicaoPagto[2];
extern const ArquivoGrupo kGrupoMensagem[1];
extern const ArquivoGrupo kGrupoTabelaPreco[2];
extern const ArquivoGrupo kGrupoUnidadeMedida[1];
extern const ArquivoGrupo kGrupoProdutoServico[12];
extern const ArquivoGrupo kGrupoCtrlEstoque[1];
extern const ArquivoGrupo kGrupoECF[2];
extern const ArquivoGrupo kGrupoEquipamento[1];
extern const ArquivoGrupo kGrupoMarcaModelo[1];
extern const ArquivoGrupo kGrupoCategoria[1];
extern const ArquivoGrupo kGrupoConfiguracoes[1];

}  // namespace Verificacao
