#pragma once

#include <functional>
#include <span>
#include <vector>

#include "data/records/RegistrosComuns.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ImpressaoMapaResumo.h"
#include "data/records/maparesumo/StatusIntegracaoMapaResumo.h"
#include "data/services/ServidorDocumentos.h"

class CCFDadosEmissorECF;
struct CCFArqBufferMapaResumo;
struct REG_CF_MAPA_RESUMO;

// The daily summaries, in the files of their movement day. As with coupons, a terminal stores on its replica, sends
// what is pending to the server and confirms what the server took.
class CServidorMapaResumo : public CServidorDocumentos {
public:
    using Mapa = _REG_CF_MAPA_RESUMOPS;

    // Key 0 stores a new summary. A rewrite keeps the printer, the branch, the day and what the ERP has taken over.
    HRESULT Grava(uint64_t chaveEntrada, const Mapa& mapa, uint64_t* chaveSaida);

    // Without dates, a search covers the months that the company has chosen to see.
    HRESULT BuscaPonteiros(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, _REG_CF_LISTA_CHAVE_COMPOSTAPS* lista);
    HRESULT BuscaMapaResumo(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, _REG_CF_LISTA_MAPA_RESUMOPS* lista);
    // `tipoLeitura` is LeituraMapaResumo bits.
    HRESULT LePonteiros(std::span<const uint64_t> chaves, std::span<Mapa> mapas, uint16_t tipoLeitura);

    // ---- Server only. Each ends at its first failure, and answers 1 for a summary that lacks its day or printer,
    // since there is nothing to keep of it.

    // Each summary replaces the one of its printer and day.
    HRESULT GravaLista(std::span<const Mapa> mapas, std::span<uint8_t> sincronizados);
    // Each summary is stored as a new one, starting right after the printer's previous reduction. The caller asks
    // BuscaStatusSincronizacao first.
    HRESULT GravaListaSincronizacao(std::span<const Mapa> mapas, std::span<uint8_t> sincronizados);
    // The origin of the summary stored for each printer and day; 0 for none.
    HRESULT BuscaStatusSincronizacao(std::span<const Mapa> mapas, std::span<uint8_t> sincronizados);

    // Replica only: confirms those marked as taken by the server.
    HRESULT SetIntegracaoBaseServidor(std::span<const Mapa> mapas);
    // Goes on after a failure, and returns the first.
    HRESULT AtualizaStatusIntegracao(std::span<const _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS> status);

    // ---- The printed form of a branch's day, which the ERP makes as a PDF file; its name is this machine's.

    HRESULT ImprimeMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                              _REG_CF_RETORNO_IMPRESSAOPS* retorno);
    // The number under which that branch's day was printed; *saida is the control record, with ulNrMapa changed only
    // when the day has one.
    HRESULT BuscaNumeroRelatorioMap(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                    _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS* saida);
    HRESULT GravaImpressaoMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle);

    HRESULT FuncaoGenerica(uint32_t, const _REG_CF_FUNCAO_GENERICAPS&, _REG_CF_FUNCAO_GENERICAPS*) { return E_NOTIMPL; }

private:
    class Impressao;

    HRESULT CarregaDadosImpressao(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle, Impressao& impressao);
    // Appends an empty summary, holding only its printer, for each printer of the list that has none.
    static void AdicionaRestoECFs(CCFArray<CCFDadosMapaResumo>& mapas, const CCFArray<CCFDadosEmissorECF>& emissores);

    using Visita = std::function<HRESULT(uint64_t chave, const REG_CF_MAPA_RESUMO&, CCFArqBufferMapaResumo&)>;

    HRESULT GravaMapa(uint64_t chaveEntrada, const Mapa& mapa, uint64_t& chaveSaida, CCFArqBufferMapaResumo& tabela);
    static HRESULT AbreChave(uint64_t chave, ModoArquivo modo, CCFArqBufferMapaResumo& tabela);
    HRESULT AjustaCOOInicial(Mapa& mapa);
    // On the server, hands the summaries to the ERP. One that it does not take stays unmarked, and fails no store.
    void EfetuaIntegracao(const std::vector<uint64_t>& chaves);
    // The sales of the summary's branch up to its day, when the automatic export to the intranet is on.
    HRESULT EfetuaIntegracaoIntranetZafirela(const Mapa& mapa);

    HRESULT GetDataFiltro(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, uint32_t& primeiro, uint32_t& ultimo);
    HRESULT ListaDias(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, std::vector<uint32_t>& dias,
                      CCFArqBufferMapaResumo& tabela);
    // Visit the summaries that pass, in the order of their keys, with their day open.
    HRESULT PercorreDia(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, uint32_t dia, const Visita& visita,
                        CCFArqBufferMapaResumo& tabela);
    HRESULT PercorreMapas(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, const Visita& visita);
};
