#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosCredenciamentoPAF.h"
#include "data/records/mestre/CFDadosImpressora.h"
#include "data/records/mestre/CFDadosInfVersao.h"
#include "data/records/mestre/CFDadosInfoSincronizacao.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosMestreGenerico.h"
#include "data/records/mestre/CFDadosMonitoramentoSincronizacao.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/mestre/CFDadosVersao.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "data/records/mestre/TransferenciaArquivos.h"
#include "data/services/Servidor.h"

struct CCFArqBufferMestre;
struct REG_CF_CTRL_EMISSOR_ECF;
struct REG_CF_MESTRE_FILIAL;

// A company's settings, and what is kept for each fiscal printer and terminal. The lists that a terminal sends answer
// with one byte per record, 1 for each that is safely stored, also when a later one fails.
class CServidorMestre : public CServidor {
public:
    // ---- Versions and lists

    // Needs no start. On the server it creates a missing version file.
    HRESULT LeVersao(const _REG_CF_INICIALIZAPS& inicializa, _REG_CF_INF_VERSAOPS* informacao);
    // Needs no start. Converts every family of the company's files, or of the replica's, under all the locks.
    HRESULT FazConversao(const _REG_CF_INICIALIZAPS& inicializa);
    HRESULT LeVersaoSistema(_REG_CF_VERSAOPS* versao);
    // Needs no start. Succeeds when the company has a master record; the answer has no fields.
    HRESULT GetMestre(std::string_view empresa, _REG_CF_MESTRE_GENERICOPS* resposta);
    // What the terminal of that printer copies: the tables asked for (FlagCadastro), the settings and its last day.
    HRESULT BuscaListaArquivos(std::string_view numeroSerial, uint32_t cadastros,
                               _REG_CF_LISTA_TRANSF_REP_ARQPS* lista);
    // The Z-reduction files among this machine's electronic files that are in one state (SituacaoArquivoRDZ), and their
    // folder. Any other state has neither.
    HRESULT BuscaListaArquivosRDZFISCO(uint32_t situacao, _REG_CF_TRANSF_REP_ARQPS* pasta,
                                       _REG_CF_LISTA_TRANSF_REP_ARQPS* lista);
    HRESULT BuscaImpressoras(_REG_CF_LISTA_IMPRESSORAPS* lista);
    HRESULT FuncaoGenerica(uint32_t funcao, const _REG_CF_FUNCAO_GENERICAPS& entrada, _REG_CF_FUNCAO_GENERICAPS* saida);

    // ---- Settings

    HRESULT LeMestre(_REG_CF_MESTREPS* mestre);
    HRESULT GravaMestre(const _REG_CF_MESTREPS& mestre);
    // Stamps the present moment as the last import of each register (FlagCadastro).
    HRESULT GravaDataAtualizacoes(uint32_t cadastros);
    HRESULT LeMestreAuxiliar(_REG_CF_MESTRE_AUXILIARPS* auxiliar);
    HRESULT GravaMestreAuxiliar(const _REG_CF_MESTRE_AUXILIARPS& auxiliar);
    // The first read of a branch creates its record, with the PAF-ECF profile of its state. Branch 0 is all zeros.
    HRESULT LeMestreFilial(uint32_t filial, _REG_CF_MESTRE_FILIALPS* mestre, uint16_t tipoLeitura);
    // Replaces the discount limits too: a record that was read without them erases them.
    HRESULT GravaMestreFilial(uint32_t filial, const _REG_CF_MESTRE_FILIALPS& mestre);
    // All zeros where the branch's state has no accreditation.
    HRESULT LeCredenciamentoPAF(uint32_t filial, _REG_CF_CODIGO_PAFPS* credenciamento);
    HRESULT LeParametrosIntegracaoZafirela(_REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS* parametros);
    HRESULT GravaParametrosIntegracaoZafirela(const _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS& parametros);

    // ---- The log of the fiscal printers' operations. An entry with a bad seal reads as absent.

    // The printer's last entry; all zeros when there is none.
    HRESULT LeControleECF(std::string_view numeroSerial, _REG_CF_CTRL_EMISSOR_ECFPS* entrada);
    HRESULT GravaControleECF(std::string_view numeroSerial, const _REG_CF_CTRL_EMISSOR_ECFPS& entrada);
    HRESULT GravaListaControleECF(std::span<const _REG_CF_CTRL_EMISSOR_ECFPS> entradas, std::span<uint8_t> aceitas);
    // Records in the replica which of these entries the server has accepted.
    HRESULT SetIntegracaoBaseServidor(std::span<const _REG_CF_CTRL_EMISSOR_ECFPS> entradas);
    HRESULT BuscaLogCOO(const _REG_CF_FILTRO_LOG_COOPS& filtro, _REG_CF_LISTA_CTRL_EMISSOR_ECFPS* lista);
    // The last Z reduction sent to the tax office. It only moves on, to a CRZ after it or of the next round after 9999,
    // unless `ignorarAnterior`.
    HRESULT LeCRZEnvioFisco(std::string_view numeroSerial, uint32_t* crz);
    HRESULT AtualizaCRZEnvioFisco(std::string_view numeroSerial, uint32_t crz, bool ignorarAnterior);

    // ---- When each terminal last refreshed its replica

    HRESULT AtualizaDataSincronizacao(const _REG_CF_INFO_SINCRONIZACAOPS& informacao);
    HRESULT BuscaMonitoramentoSincronizacao(const _REG_CF_FILTRO_MONITORAMENTO_SINCRONIZACAOPS& filtro,
                                            _REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS* lista);

    // ---- Operator changes

    // Key 0 is a new change.
    HRESULT GravaTrocaOperador(uint64_t chave, const _REG_CF_TROCA_OPERADORPS& troca, uint64_t* chaveGravada);
    // A change that is sent again replaces its earlier copy.
    HRESULT GravaListaTrocaOperador(std::span<const _REG_CF_TROCA_OPERADORPS> trocas, std::span<uint8_t> aceitas);
    HRESULT SetIntegracaoBaseServidorTrocaOperador(std::span<const _REG_CF_TROCA_OPERADORPS> trocas);
    HRESULT BuscaPonteirosTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro,
                                        _REG_CF_LISTA_CHAVE_COMPOSTAPS* lista);
    HRESULT LePonteirosTrocaOperador(std::span<const uint64_t> chaves, std::span<_REG_CF_TROCA_OPERADORPS> trocas,
                                     uint16_t tipoLeitura);
    HRESULT BuscaTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro, _REG_CF_LISTA_TROCA_OPERADORPS* lista);

    // ---- Shortcuts and export layouts. Position 0 is a new record.

    HRESULT GravaAtalhos(std::span<const _REG_CF_ATALHOPS> atalhos);
    HRESULT BuscaAtalhos(uint32_t tela, _REG_CF_LISTA_ATALHOPS* lista);
    HRESULT GravaExportacao(uint32_t ponteiro, const _REG_CF_EXPORTACAOPS& exportacao, uint32_t* ponteiroGravado);
    // The searches no longer find it, but it can still be read by its pointer.
    HRESULT ExcluirExportacao(uint32_t ponteiro);
    HRESULT BuscaPonteirosExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro, _REG_CF_PONTEIROSPS* lista);
    HRESULT BuscaExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro, _REG_CF_LISTA_EXPORTACAOPS* lista,
                            uint16_t tipoLeitura);
    HRESULT LePonteirosExportacao(std::span<const uint32_t> ponteiros, _REG_CF_LISTA_EXPORTACAOPS* lista,
                                  uint16_t tipoLeitura);

    // ---- Maintenance

    // The integrity check of the company's files, or of the replica's with ucBaseLocal 1. Only a run that succeeded
    // whole gives messages.
    HRESULT ExecutaCheck(const _REG_CF_FILTRO_CHECKPS& filtro, _REG_CF_LISTA_TIPO_MENSAGEMPS* mensagens);
    HRESULT ExecutaAtualizaInfoFiscal(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro,
                                      _REG_CF_LISTA_TIPO_MENSAGEMPS* mensagens);

    // ---- Whole files. A path that could leave its area is E_INVALIDARG. `opcoes` is OpcaoEnvioArquivo.

    HRESULT CFFileTransfer_Write(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t opcoes,
                                 std::span<const uint8_t> dados);
    HRESULT CFFileTransfer_Read(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t reservado,
                                std::vector<uint8_t>* dados);
    HRESULT CFFileTransfer_Delete(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t reservado);

private:
    // The end of a search that names none.
    static constexpr uint32_t kSemFim = UINT32_MAX;

    HRESULT OnInicializa() override;
    HRESULT InicializarArquivoVersao(CCFArqBufferMestre& tabela) const;
    HRESULT InicializarArquivoAtalhos(CCFArqBufferMestre& tabela) const;
    // The branch's PAF-ECF settings as a read gives them when none are stored with a state, without writing them: a
    // record that is not there (`nova`) gets the defaults of the state that the registers give, one stored without a
    // state gets them once the registers give its state, and until then keeps the settings saved in it. A branch that
    // the registers do not have fails.
    HRESULT InicializaConfiguracaoPAF(uint32_t filial, bool nova, REG_CF_MESTRE_FILIAL& reg);

    HRESULT LeControle(std::string_view numeroSerial, REG_CF_CTRL_EMISSOR_ECF& controle) const;
    // `iguaisAntes`, for an entry of a batch, is how many entries of the same bytes come before it in the batch.
    HRESULT GravaOperacao(CCFArqBufferMestre& tabela, std::string_view numeroSerial,
                          const _REG_CF_CTRL_EMISSOR_ECFPS& entrada, std::optional<uint32_t> iguaisAntes = {});
    HRESULT GravaLogCOO(const _REG_CF_CTRL_EMISSOR_ECFPS& entrada, REG_CF_CTRL_EMISSOR_ECF& controle,
                        std::optional<uint32_t> iguaisAntes) const;
    // The entry that an earlier attempt of the same one left in the log; position 0 for none.
    static HRESULT ProcuraDeixado(CCFArqRegistros<REG_CF_LOG_COO>& log, const REG_CF_CTRL_EMISSOR_ECF& controle,
                                  const REG_CF_LOG_COO& reg, std::optional<uint32_t> iguaisAntes, uint32_t& posicao,
                                  REG_CF_LOG_COO& deixado);
    HRESULT LeLogCOO(uint32_t data, uint32_t posicao, _REG_CF_CTRL_EMISSOR_ECFPS* entrada) const;
    HRESULT RegistraInicioOperacao(CCFArqBufferMestre& tabela, uint32_t ponteiroFilial, std::string_view numeroSerial,
                                   uint32_t data);

    HRESULT GetDataFiltro(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro, uint32_t& inicio, uint32_t& fim);
};
