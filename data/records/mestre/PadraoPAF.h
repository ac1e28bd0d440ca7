#pragma once

#include <string_view>

#include "base/text/Texto.h"
#include "data/records/mestre/CFDadosMestreFilial.h"

// The PAF-ECF configuration that a branch gets from its state: the profile of requirements that the state has adopted,
// and the options of that profile. The profile is found by the state's exact code, the state's own options by its
// code in any case. One table for the stored record and the interface record, which name these fields alike.
namespace PadraoPAF {

inline uint8_t GetPerfil(std::string_view estado) {
    using namespace PerfilPAF;
    constexpr struct {
        std::string_view estado;
        uint8_t perfil;
    } kPerfis[] = {
        {"AM", W}, {"BA", Z}, {"DF", U}, {"ES", Y}, {"GO", W}, {"MA", W}, {"MS", V},
        {"PB", Y}, {"PE", W}, {"RJ", R}, {"RN", S}, {"RR", W}, {"SC", V}, {"TO", T},
    };
    for (const auto& linha : kPerfis) {
        if (linha.estado == estado)
            return linha.perfil;
    }
    return NaoDefinido;
}

// Everything but the state's code, which the caller keeps where it belongs.
template <class Reg>
void Aplica(std::string_view estado, Reg& reg) {
    using namespace PerfilPAF;
    // The requirements of trades and features that this program does not serve.
    for (uint8_t Reg::*opcao :
         {&Reg::ucConfiguracaoPAF_RegistroContaCliente, &Reg::ucConfiguracaoPAF_TrocoCartao,
          &Reg::ucConfiguracaoPAF_ConsultaPrecoTotalizacao, &Reg::ucConfiguracaoPAF_ConsultaPrecoPV,
          &Reg::ucConfiguracaoPAF_ConsultaPrecoDAV, &Reg::ucConfiguracaoPAF_RecomporGT,
          &Reg::ucConfiguracaoPAF_Encerrantes, &Reg::ucConfiguracaoPAF_PostosCombustiveis,
          &Reg::ucConfiguracaoPAF_BaresRestaurantes, &Reg::ucConfiguracaoPAF_FarmaciaManipulacao,
          &Reg::ucConfiguracaoPAF_EmiteContaCliente, &Reg::ucConfiguracaoPAF_TransportePassageiros,
          &Reg::ucConfiguracaoPAF_PostoPedagio, &Reg::ucConfiguracaoPAF_EstacionamentoMoteis,
          &Reg::ucConfiguracaoPAF_PrestServCinemasEspetaculos})
        reg.*opcao = OpcaoPAF::NaoSeAplica;
    reg.vLimiteTrocoCartao = 0;
    reg.ucConfiguracaoPAF_TipoFuncionamentoRede = TipoFuncionamentoRede::StandAlone;
    reg.ucConfiguracaoPAF_EmitePV = OpcaoPAF::Sim;
    reg.ucConfiguracaoPAF_EmiteDAV = OpcaoPAF::Sim;
    reg.ucConfiguracaoPAF_EmiteDAVOS = OpcaoPAF::Sim;
    reg.ucConfiguracaoPAF_CupomMania = OpcaoPAF::Nao;
    reg.ucConfiguracaoPAF_TrocoEntidade = OpcaoPAF::Nao;

    reg.ucConfiguracaoPAF_MinasLegal = IgualSemCaixa(estado, "MG");
    reg.ucConfiguracaoPAF_NotaLegal = IgualSemCaixa(estado, "DF");
    reg.ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente = IgualSemCaixa(estado, "DF");
    reg.ucConfiguracaoPAF_ParaibaLegal = IgualSemCaixa(estado, "PB");

    const uint8_t perfil = GetPerfil(estado);
    reg.ucConfiguracaoPAF_Perfil = perfil;
    reg.ucConfiguracaoPAF_EquipamentoEmissorDAV =
        perfil == Y ? EquipamentoEmissorDAV::ImpressoraFiscal : EquipamentoEmissorDAV::ImpressoraNaoFiscal;
    reg.ucConfiguracaoPAF_NotaManualTelaDiversa = perfil == Y || perfil == Z;
    reg.ucConfiguracaoPAF_NotaManualTelaCupom = !reg.ucConfiguracaoPAF_NotaManualTelaDiversa;
    reg.ucConfiguracaoPAF_ImprimirCodBarrasPV = perfil != Y;
    reg.ucConfiguracaoPAF_EmitirNFe = perfil != R;
    reg.ucConfiguracaoPAF_ImprimirMD5NFeNFCe = perfil != R;
    reg.ucConfiguracaoPAF_EmitirNFCe = perfil == S;
    reg.ucConfiguracaoPAF_BloquearECFRDZPendentes = perfil == S || perfil == V;
    const bool enviaAoFisco = perfil == S || perfil == T || perfil == U || perfil == V;
    reg.ucConfiguracaoPAF_GerarArquivosFISCO = enviaAoFisco;
    reg.ucConfiguracaoPAF_TransmitirRDZAutomaticamente = enviaAoFisco;
    reg.ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente = enviaAoFisco;
}

}  // namespace PadraoPAF
