#pragma once

// Every table file of a data folder: its record, its name, how it is split into periods and whether the ERP import
// rebuilds it in the work folder. The record type tells the length and whether it is sealed.

#include <cstddef>
#include <tuple>

#include "data/files/DescricaoArquivo.h"
#include "data/files/records/RegAtalho.h"
#include "data/files/records/RegCadastros.h"
#include "data/files/records/RegCliente.h"
#include "data/files/records/RegCupom.h"
#include "data/files/records/RegEmissorECF.h"
#include "data/files/records/RegEmpresa.h"
#include "data/files/records/RegEstoque.h"
#include "data/files/records/RegExportacao.h"
#include "data/files/records/RegIntegracao.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/files/records/RegMestre.h"
#include "data/files/records/RegOperacao.h"
#include "data/files/records/RegPVDAV.h"
#include "data/files/records/RegPagamento.h"
#include "data/files/records/RegProduto.h"
#include "data/files/records/RegProdutoTributos.h"
#include "data/files/records/RegTabelaPreco.h"
#include "data/files/records/RegUsuario.h"
#include "data/files/records/RegVersao.h"

namespace Catalogo {

using enum Periodicidade;
using enum Criacao;
using enum Transferencia;

inline constexpr ArquivoDe<REG_CF_MESTRE> Mestre{"CFMESTRE.DAT", Unico, Ignorada, Nunca};
inline constexpr ArquivoDe<REG_CF_MESTRE_AUXILIAR> MestreAuxiliar{"CFMESAUX.DAT", Unico};
inline constexpr ArquivoDe<REG_CF_VERSAO> Versao{"CFVERSAO.DAT", Unico, Ignorada, Nunca};
inline constexpr ArquivoDe<REG_CF_MESTRE_FILIAL> MestreFilial{"CFMESFIL.DAT", Unico};
inline constexpr ArquivoDe<REG_CF_CTRL_EMISSOR_ECF> ControleECF{"CFCTRECF.DAT", Unico};
inline constexpr ArquivoDe<REG_CF_ATALHO> Atalho{"CFATALHO.DAT", Unico};
inline constexpr ArquivoDe<REG_CF_LIMITE_DESCONTO> LimiteDesconto{"CFLIMDES.DAT", Unico};

inline constexpr ArquivoDe<REG_CF_MONITORAMENTO_SINCRONIZACAO> Sincronizacao{"CFSINCRO.DAT", Unico};
inline constexpr ArquivoDe<REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA> ParametrosIntegracaoZafirela{"CFZAFIRE.DAT", Unico};
inline constexpr ArquivoDe<REG_CF_CTRL_ATUALIZACAO> CtrlAtualizacao{"CFCCONTR.DAT", Unico};

inline constexpr ArquivoDe<REG_CF_EXPORTACAO> Exportacao{"CFEXPCAB.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_EXPORTACAO_CAMPO> ExportacaoCampo{"CFEXPCMP.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_EXPORTACAO_CATEGORIA> ExportacaoCategoria{"CFEXPCTG.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_EMPRESA> Empresa{"CFEMPRES.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_CONFIGURACOES> Configuracoes{"CFCONFIG.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_FILIAL> Filial{"CFFILIAL.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_USUARIO> Usuario{"CFUSUARI.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_USUARIO_FILIAL> UsuarioFilial{"CFUSUFIL.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_USUARIO_PERMISSAO> UsuarioPermissao{"CFUSUPRM.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_CLIENTE> Cliente{"CFCLIENT.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_VENDEDOR> Vendedor{"CFVENDED.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_FORMA_PAGAMENTO> FormaPagto{"CFFRMPGT.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_CONDICAO_PAGAMENTO> CondicaoPagto{"CFCNDPGT.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_CONDICAO_PAGAMENTO_PARCELAS> CondicaoParcelas{"CFCNDPCL.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_MENSAGEM> Mensagem{"CFMENSGM.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_TABELA_PRECO> TabelaPreco{"CFTABPRE.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_TABELA_PRECO_ITEM> TabelaPrecoItem{"CFTPRITM.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_UNIDADE_MEDIDA> UnidadeMedida{"CFMEDIDA.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO> ProdutoServico{"CFPROSRV.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_CHAVE> ProdutoServicoChave{"CFPSCHAV.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_CODIGO> ProdutoServicoCodigo{"CFPSCODI.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS> ProdutoServicoICMS{"CFPSICMS.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS> ProdutoServicoISS{"CFPSAISS.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI> ProdutoServicoIPI{"CFPSAIPI.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS> ProdutoServicoPisCofins{"CFPSPCOF.DAT", Unico,
                                                                                               Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_COMPOSICAO> ProdutoServicoComposicao{"CFPSCOMP.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_INFO_FISCAL> ProdutoServicoInfoFiscal{"CFPSINFI.DAT", Unico,
                                                                                        Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_GRADE> ProdutoGrade{"CFPRGRAD.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_GRADE_ITEM> ProdutoGradeItem{"CFPRGRIT.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_INFO_EXTRA> ProdutoServicoInfoExtra{"CFPSINEX.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_PRODUTO_SERVICO_CLASSIFICACAO> ProdutoServicoClassificacao{"CFPSCLAS.DAT", Unico,
                                                                                             Atendida};

inline constexpr ArquivoDe<REG_CF_CATEGORIA> Categoria{"CFCATEGO.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_CTRL_ESTOQUE> CtrlEstoque{"CFCTRES.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_SALDO_ESTOQUE> SaldoEstoque{"CFSLDES", Sequencial, Atendida};

inline constexpr ArquivoDe<REG_CF_EMISSOR_ECF> EmissoraECF{"CFECFCAB.DAT", Unico, Atendida};
inline constexpr ArquivoDe<REG_CF_EMISSOR_ECF_ALIQUOTA> EmissoraECFAliquota{"CFECFALI.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_EQUIPAMENTO> Equipamento{"CFEQPCAB.DAT", Unico, Atendida};
inline constexpr ArquivoDeTextos EquipamentoTextos{"CFEQPTXT.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_MARCA_MODELO> MarcaModelo{"CFMARMOD.DAT", Unico, Atendida};
inline constexpr ArquivoDeTextos MarcaModeloTextos{"CFMARTXT.DAT", Unico, Atendida};

inline constexpr ArquivoDe<REG_CF_CUPOM> CupomCupom{"CFCXCF", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_ITEM> CupomItem{"CFCXIT", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_ITEM_LOTE> CupomItemLote{"CFCXIL", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_PAGAMENTO> CupomPagamento{"CFCXPG", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_PARCELA> CupomParcela{"CFCXPC", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_FORMA_PAGAMENTO> CupomFormaPagto{"CFCXFP", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_MOVIMENTO_CAIXA> CupomMovimentoCaixa{"CFCXMC", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_INDICE_PARCELA_PAGTO> CupomIndiceParcelaPagto{"CFCXIP", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_TEF> CupomTEF{"CFCXTF", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_CHEQUE> CupomCheque{"CFCXCH", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_DADOS_CLIENTE> CupomDadosCliente{"CFCXCL", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_NOTA_FISCAL> CupomNotaFiscal{"CFCXNF", Diario};
inline constexpr ArquivoDe<REG_CF_CUPOM_ESPELHO> CupomEspelho{"CFCXES", Diario};
inline constexpr ArquivoDeTextos CupomTexto{"CFCXTX", Diario};

inline constexpr ArquivoDe<REG_CF_INDICE_COO> IndiceCOO{"CFIDXCOO.DAT", Unico};

inline constexpr ArquivoDe<REG_CF_LOG_COO> ControleCOO{"CFCOO", Diario};

inline constexpr ArquivoDe<REG_CF_MAPA_RESUMO> MapaResumo{"CFMRCAB", Diario};
inline constexpr ArquivoDe<REG_CF_MAPA_RESUMO_TOTALIZADOR> MapaResumoTotalizador{"CFMRTOT", Diario};
inline constexpr ArquivoDe<REG_CF_MAPA_RESUMO_CONTADOR> MapaResumoContador{"CFMRCON", Diario};
inline constexpr ArquivoDe<REG_CF_MAPA_RESUMO_IMPRESSAO> MapaResumoImpressao{"CFMRIMP", Diario};

inline constexpr ArquivoDe<REG_CF_TROCA_OPERADOR> TrocaOperador{"CFTRO", Diario};
inline constexpr ArquivoDe<REG_CF_TROCA_OPERADOR_PAGTO> TrocaOperadorPagto{"CFTOP", Diario};

inline constexpr ArquivoDe<REG_CF_PVDAV> PVDAV{"CFPV", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_DADOS_CLIENTE> PVDAVDadosCliente{"CFPD", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_ITEM> PVDAVItem{"CFPI", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_ITEM_LOTE> PVDAVLoteItem{"CFPL", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_PARCELA> PVDAVParcela{"CFPP", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_RELACIONAMENTO> PVDAVRelacionamento{"CFPR", Mensal};
inline constexpr ArquivoDeTextos PVDAVTextos{"CFPT", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_ITEM_COMPOSICAO> PVDAVComposicao{"CFPC", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_INFOOS> PVDAVInfoOS{"CFPO", Mensal};
inline constexpr ArquivoDe<REG_CF_PVDAV_LOG> PVDAVLog{"CFPA", Mensal};

inline constexpr ArquivoDe<REG_CF_PVDAV_CTRL> PVDAVCtrl{"CFPVDAVC.DAT", Unico};
inline constexpr ArquivoDe<REG_CF_INTEGRACAO_TALVO> Integracao{"CFITG", Mensal};

// Comes with the installation, in the registers folder, and belongs to no table.
inline constexpr ArquivoDe<REG_CF_CREDENCIAMENTO_PAF> CredenciamentoPAF{"CFCREDPAF.DAT", Unico, Ignorada, Nunca};

// Every file of fixed records above, for whatever must hold of them all: a table cannot hold one that is missing here
// (CCFArqBuffer::Membro), and none is here twice.
inline constexpr std::tuple kArquivosDeRegistros{
    &Mestre,
    &MestreAuxiliar,
    &Versao,
    &MestreFilial,
    &ControleECF,
    &Atalho,
    &LimiteDesconto,
    &Sincronizacao,
    &ParametrosIntegracaoZafirela,
    &CtrlAtualizacao,
    &Exportacao,
    &ExportacaoCampo,
    &ExportacaoCategoria,
    &Empresa,
    &Configuracoes,
    &Filial,
    &Usuario,
    &UsuarioFilial,
    &UsuarioPermissao,
    &Cliente,
    &Vendedor,
    &FormaPagto,
    &CondicaoPagto,
    &CondicaoParcelas,
    &Mensagem,
    &TabelaPreco,
    &TabelaPrecoItem,
    &UnidadeMedida,
    &ProdutoServico,
    &ProdutoServicoChave,
    &ProdutoServicoCodigo,
    &ProdutoServicoICMS,
    &ProdutoServicoISS,
    &ProdutoServicoIPI,
    &ProdutoServicoPisCofins,
    &ProdutoServicoComposicao,
    &ProdutoServicoInfoFiscal,
    &ProdutoGrade,
    &ProdutoGradeItem,
    &ProdutoServicoInfoExtra,
    &ProdutoServicoClassificacao,
    &Categoria,
    &CtrlEstoque,
    &SaldoEstoque,
    &EmissoraECF,
    &EmissoraECFAliquota,
    &Equipamento,
    &MarcaModelo,
    &CupomCupom,
    &CupomItem,
    &CupomItemLote,
    &CupomPagamento,
    &CupomParcela,
    &CupomFormaPagto,
    &CupomMovimentoCaixa,
    &CupomIndiceParcelaPagto,
    &CupomTEF,
    &CupomCheque,
    &CupomDadosCliente,
    &CupomNotaFiscal,
    &CupomEspelho,
    &IndiceCOO,
    &ControleCOO,
    &MapaResumo,
    &MapaResumoTotalizador,
    &MapaResumoContador,
    &MapaResumoImpressao,
    &TrocaOperador,
    &TrocaOperadorPagto,
    &PVDAV,
    &PVDAVDadosCliente,
    &PVDAVItem,
    &PVDAVLoteItem,
    &PVDAVParcela,
    &PVDAVRelacionamento,
    &PVDAVComposicao,
    &PVDAVInfoOS,
    &PVDAVLog,
    &PVDAVCtrl,
    &Integracao,
    &CredenciamentoPAF,
};

// How many times a line of the catalogue is in kArquivosDeRegistros, known by its file's name, which no two lines
// share: the addresses of two lines are no constant to compare under every compiler's options.
constexpr size_t VezesListado(const DescricaoArquivo& descricao) {
    return std::apply(
        [&](const auto*... arquivos) { return (size_t{0} + ... + size_t{arquivos->nome == descricao.nome}); },
        kArquivosDeRegistros);
}

static_assert(std::apply([](const auto*... arquivos) { return ((VezesListado(*arquivos) == 1) && ...); },
                         kArquivosDeRegistros),
              "a file of records is listed twice");

}  // namespace Catalogo
