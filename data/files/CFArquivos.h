#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ZQInicializador.h"
#include "data/files/Catalogo.h"

// Where a company's files are and what they are called. `local` chooses the terminal's replica over the company's data
// folder, and `transferencia` the work folder below either. A folder that is not known is empty, and gives bare names.
class CCFArquivos : public CZQInicializador {
public:
    static constexpr uint16_t kDigitosSequencia = 4;

    // The replica and the work folders are created when missing.
    std::string GetDiretorio(bool local, bool transferencia = false) const;
    std::string GetDiretorioDados() const { return GetDiretorio(false); }
    std::string GetDiretorioLocal() const { return GetDiretorio(true); }
    std::string GetDiretorioTransferencia() const { return GetDiretorio(false, true); }
    std::string GetDiretorioTransferenciaReplicado() const { return GetDiretorio(true, true); }
    std::string GetDiretorioMarca(bool local) const { return GetDiretorio(local); }
    std::string GetDiretorioCadastros() const;

    // The full name of a file, or the full stem of one that is split into periods.
    std::string GetArq(const DescricaoArquivo& arquivo, bool local, bool transferencia = false) const;
    std::string GetArqCredenciamentoPAF() const;

#define CF_NOME_ARQUIVO(Nome)                                                \
    std::string GetArq##Nome(bool local, bool transferencia = false) const { \
        return GetArq(Catalogo::Nome, local, transferencia);                 \
    }
    CF_NOME_ARQUIVO(Mestre)
    CF_NOME_ARQUIVO(MestreAuxiliar)
    CF_NOME_ARQUIVO(Versao)
    CF_NOME_ARQUIVO(MestreFilial)
    CF_NOME_ARQUIVO(ControleECF)
    CF_NOME_ARQUIVO(Atalho)
    CF_NOME_ARQUIVO(LimiteDesconto)
    CF_NOME_ARQUIVO(Sincronizacao)
    CF_NOME_ARQUIVO(ParametrosIntegracaoZafirela)
    CF_NOME_ARQUIVO(CtrlAtualizacao)
    CF_NOME_ARQUIVO(Exportacao)
    CF_NOME_ARQUIVO(ExportacaoCampo)
    CF_NOME_ARQUIVO(ExportacaoCategoria)
    CF_NOME_ARQUIVO(Empresa)
    CF_NOME_ARQUIVO(Configuracoes)
    CF_NOME_ARQUIVO(Filial)
    CF_NOME_ARQUIVO(Usuario)
    CF_NOME_ARQUIVO(UsuarioFilial)
    CF_NOME_ARQUIVO(UsuarioPermissao)
    CF_NOME_ARQUIVO(Cliente)
    CF_NOME_ARQUIVO(Vendedor)
    CF_NOME_ARQUIVO(FormaPagto)
    CF_NOME_ARQUIVO(CondicaoPagto)
    CF_NOME_ARQUIVO(CondicaoParcelas)
    CF_NOME_ARQUIVO(Mensagem)
    CF_NOME_ARQUIVO(TabelaPreco)
    CF_NOME_ARQUIVO(TabelaPrecoItem)
    CF_NOME_ARQUIVO(UnidadeMedida)
    CF_NOME_ARQUIVO(ProdutoServico)
    CF_NOME_ARQUIVO(ProdutoServicoChave)
    CF_NOME_ARQUIVO(ProdutoServicoCodigo)
    CF_NOME_ARQUIVO(ProdutoServicoICMS)
    CF_NOME_ARQUIVO(ProdutoServicoISS)
    CF_NOME_ARQUIVO(ProdutoServicoIPI)
    CF_NOME_ARQUIVO(ProdutoServicoPisCofins)
    CF_NOME_ARQUIVO(ProdutoServicoComposicao)
    CF_NOME_ARQUIVO(ProdutoServicoInfoFiscal)
    CF_NOME_ARQUIVO(ProdutoGrade)
    CF_NOME_ARQUIVO(ProdutoGradeItem)
    CF_NOME_ARQUIVO(ProdutoServicoInfoExtra)
    CF_NOME_ARQUIVO(ProdutoServicoClassificacao)
    CF_NOME_ARQUIVO(Categoria)
    CF_NOME_ARQUIVO(CtrlEstoque)
    CF_NOME_ARQUIVO(SaldoEstoque)
    CF_NOME_ARQUIVO(EmissoraECF)
    CF_NOME_ARQUIVO(EmissoraECFAliquota)
    CF_NOME_ARQUIVO(Equipamento)
    CF_NOME_ARQUIVO(EquipamentoTextos)
    CF_NOME_ARQUIVO(MarcaModelo)
    CF_NOME_ARQUIVO(MarcaModeloTextos)
    CF_NOME_ARQUIVO(CupomCupom)
    CF_NOME_ARQUIVO(CupomItem)
    CF_NOME_ARQUIVO(CupomItemLote)
    CF_NOME_ARQUIVO(CupomPagamento)
    CF_NOME_ARQUIVO(CupomParcela)
    CF_NOME_ARQUIVO(CupomFormaPagto)
    CF_NOME_ARQUIVO(CupomMovimentoCaixa)
    CF_NOME_ARQUIVO(CupomIndiceParcelaPagto)
    CF_NOME_ARQUIVO(CupomTEF)
    CF_NOME_ARQUIVO(CupomCheque)
    CF_NOME_ARQUIVO(CupomDadosCliente)
    CF_NOME_ARQUIVO(CupomNotaFiscal)
    CF_NOME_ARQUIVO(CupomEspelho)
    CF_NOME_ARQUIVO(CupomTexto)
    CF_NOME_ARQUIVO(ControleCOO)
    CF_NOME_ARQUIVO(MapaResumo)
    CF_NOME_ARQUIVO(MapaResumoTotalizador)
    CF_NOME_ARQUIVO(MapaResumoContador)
    CF_NOME_ARQUIVO(MapaResumoImpressao)
    CF_NOME_ARQUIVO(TrocaOperador)
    CF_NOME_ARQUIVO(TrocaOperadorPagto)
    CF_NOME_ARQUIVO(PVDAV)
    CF_NOME_ARQUIVO(PVDAVDadosCliente)
    CF_NOME_ARQUIVO(PVDAVItem)
    CF_NOME_ARQUIVO(PVDAVLoteItem)
    CF_NOME_ARQUIVO(PVDAVParcela)
    CF_NOME_ARQUIVO(PVDAVRelacionamento)
    CF_NOME_ARQUIVO(PVDAVTextos)
    CF_NOME_ARQUIVO(PVDAVComposicao)
    CF_NOME_ARQUIVO(PVDAVInfoOS)
    CF_NOME_ARQUIVO(PVDAVLog)
    CF_NOME_ARQUIVO(PVDAVCtrl)
    CF_NOME_ARQUIVO(Integracao)
#undef CF_NOME_ARQUIVO

    // Full names or stems of a family.
    std::vector<std::string> GetListaArqMestre(bool local) const;
    std::vector<std::string> GetListaArqCOO(bool local) const;
    std::vector<std::string> GetListaArqCupom(bool local) const;
    std::vector<std::string> GetListaArqMapaResumo(bool local) const;

    static std::string MontaArquivoMA(std::string_view raiz, uint32_t anoMes);
    static std::string MontaArquivoDMA(std::string_view raiz, uint32_t data);
    // A number with more digits than the width keeps its first ones.
    static std::string MontaArquivoSequencia(std::string_view raiz, int32_t sequencia, uint16_t largura);
    // The bare name of the file of a period. Day or month 0 gives the stem alone.
    static std::string MontaNome(const DescricaoArquivo& arquivo, uint32_t periodo);

    // The periods for which a folder holds the file, in ascending order. A folder named like a period's file is none,
    // unless `comPastas`: a walk that must report every period whose data it cannot read counts it, and fails to open
    // it.
    [[nodiscard]] static HRESULT ListaPeriodos(std::string_view diretorio, const DescricaoArquivo& arquivo,
                                               std::vector<uint32_t>& periodos, bool comPastas = false);

    // 0 when both can be read and are the same. Files of different lengths give the first length minus the second,
    // which is never 0, and are not read.
    static uint64_t ComparaArquivos(const std::string& nomeA, const std::string& nomeB);

private:
    HRESULT OnInicializa() override {
        return S_OK;
    }
    HRESULT OnFinaliza() override {
        return S_OK;
    }

    std::vector<std::string> GetLista(std::initializer_list<DescricaoArquivo> arquivos, bool local) const;
};
