#pragma once

// The daily summary and the DAV as the ERP prints them. Texts are cut to their field; a field whose last byte is
// reserved keeps a terminator, the others have none when the text fills them. The caller owns the arrays.

#include <cstddef>

#include "base/Tipos.h"

struct REG_DFCF_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V08 {
    CURRENCY Aliquota;  // in percent; 0 for an empty line
    CURRENCY Valor;
    char Reservado[8];  // all 0 but a line of the ISSQN, whose first byte is kMarcaLinhaISSQN
};
inline constexpr char kMarcaLinhaISSQN = 'S';
static_assert(sizeof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V08) == 24);

// One printer's day, or the totals of all of them.
struct REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08 {
    CURRENCY CancelamentoICMS;
    CURRENCY DescontoICMS;
    CURRENCY AcrescimoICMS;
    CURRENCY VendaLiquida;
    CURRENCY IsencaoICMS;  // these three of the ISSQN as well, which has no lines of its own for them
    CURRENCY NaoIncidenciaICMS;
    CURRENCY SubstituicaoICMS;
    CURRENCY TotalizadorGeral;
    CURRENCY ICMSDevido;
    uint32_t NroCaixa;
    uint32_t COOInicial;
    uint32_t COOFinal;
    uint32_t CRZ;
    uint32_t QuantidadeAliquotas;
    char Reservado[4];
    REG_DFCF_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V08* ListaAliquotas;
};
static_assert(sizeof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08) == 104 &&
              offsetof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08, NroCaixa) == 72 &&
              offsetof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08, ListaAliquotas) == 96);

// The totals entry is the last.
struct REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08 {
    uint32_t NrMapa;
    uint32_t QuantidadeECFs;
    char DataMovimento[12];  // dd/mm/yyyy
    char RazaoSocial[151];
    char Reservado1;
    char InscricaoEstadual[24];
    char Endereco[104];  // street, number - district
    char Cidade[20];
    char Estado[4];
    char CnpjCpf[20];
    char DataImpressao[30];
    char NomeImpressora[256];
    char Reservado2[18];
    REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08* ListaECFs;
};
static_assert(sizeof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08) == 656 &&
              offsetof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08, InscricaoEstadual) == 172 &&
              offsetof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08, Endereco) == 196 &&
              offsetof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08, DataImpressao) == 344 &&
              offsetof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08, NomeImpressora) == 374 &&
              offsetof(REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08, ListaECFs) == 648);

struct REG_DFCF_IMPRESSAO_DAV_ITEM_V09 {
    CURRENCY Quantidade;
    CURRENCY VlrUnitario;
    CURRENCY VlrDescontoUnitario;
    CURRENCY VlrFinalItem;
    uint8_t CasasDecimaisQuantidade;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t Cancelado;
    char NomeProduto[52];
    char Reservado[17];
};
static_assert(sizeof(REG_DFCF_IMPRESSAO_DAV_ITEM_V09) == 104 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_ITEM_V09, NomeProduto) == 35);

// TipoDAV: 1 not a service order, 2 the repair of an equipment or product, 3 that of a vehicle.
struct REG_DFCF_IMPRESSAO_DAV_V09 {
    CURRENCY VlrTotalAPagar;
    CURRENCY VlrTotalDesconto;
    int64_t NumeroDAV;
    uint32_t QuantidadeItens;
    uint32_t QuantidadeSubstituidos;
    uint16_t AnoModelo;
    uint8_t TipoDAV;
    char Titulo[30];
    char RazaoSocial[150];
    char CnpjCpf[20];
    char NomeCliente[52];
    char CnpjCpfCliente[20];
    char DescricaoObjeto[148];
    char Reservado1[2];
    char Marca[148];
    char Reservado2[2];
    char Modelo[148];
    char Reservado3[2];
    char NumeroSerie[50];
    char Reservado4[2];
    char Renavam[9];
    char Reservado5;
    char Placa[8];
    char Reservado6[2];
    char NomeImpressora[256];
    char Reservado7[11];
    REG_DFCF_IMPRESSAO_DAV_ITEM_V09* ListaItens;
    int64_t* ListaSubstituidos;
};
static_assert(sizeof(REG_DFCF_IMPRESSAO_DAV_V09) == 1112 && offsetof(REG_DFCF_IMPRESSAO_DAV_V09, Titulo) == 35 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, NomeCliente) == 235 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, DescricaoObjeto) == 307 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, Marca) == 457 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, Modelo) == 607 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, NumeroSerie) == 757 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, Renavam) == 809 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, Placa) == 819 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, NomeImpressora) == 829 &&
              offsetof(REG_DFCF_IMPRESSAO_DAV_V09, ListaItens) == 1096);
