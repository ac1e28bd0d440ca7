#pragma once

// How a service is described to the facade and to the host. Each service has one header, IZQCF_<Name>.h, that lists
// its methods with their numbers on the wire:
//
//     template <>
//     struct InterfaceDe<CServidorAviso> {
//         using S = CServidorAviso;
//         static constexpr const ClasseHost& classe = kZQCF_Aviso;
//         using Metodos = ListaMetodos<Metodo<3, &S::Grava, Natureza::Operacao>, Metodo<4, &S::Le, Natureza::Leitura>>;
//     };
//
// Numbers 1 and 2 are Inicializa and Finaliza in every interface, and are not listed; number 0 is a method that only
// the in-process road has. Each method states its nature (Natureza), which its call's scope holds it to on both
// roads: the facade calls no method that its interface does not list. What crosses follows from the types of a
// method's parameters:
//
//     number, enumeration, bool     in
//     std::string_view              in
//     const R&                      in: a record, with its blocks
//     std::span<const T>            in: records or numbers
//     T*                            out: a record or a number. It arrives zeroed, and goes back on failure too
//     std::span<T>                  out: as many zeroed elements as the input span before it
//     std::vector<uint8_t>*         out: the content of a file
//     R&                            in and out

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "data/files/CFEscopoMetodo.h"
#include "data/records/CFDadosErro.h"

inline constexpr uint16_t kVersaoInterface = 11;
inline constexpr uint16_t kMetodoInicializa = 1;
inline constexpr uint16_t kMetodoFinaliza = 2;
// In every interface too: the error record of the object's last call, when it failed, naming the file that its failure
// met. A host that has no such method answers RPC_S_PROCNUM_OUT_OF_RANGE, and its callers go without the name.
inline constexpr uint16_t kMetodoFalhaAnterior = UINT16_MAX;
// Asks that the object's long calls tell their progress on the way and take a stop (ProgressoRemoto.h). A host that
// has no such method answers RPC_S_PROCNUM_OUT_OF_RANGE, and its calls run to their end without a word.
inline constexpr uint16_t kMetodoProgresso = UINT16_MAX - 2;
// Not a call: what a client sends, with the size of its next message, before a large message (Transporte.h). A host
// that knows it answers S_OK once it has room for the message and holds that room for it, RPC_S_SERVER_TOO_BUSY when
// it found none in time, and E_OUTOFMEMORY for a message that it can never take; a host that does not answers as to
// a method that it lacks, and its client sends its messages without asking from then on.
inline constexpr uint16_t kMetodoAdmissao = UINT16_MAX - 3;

// The identity of one of the host's classes and of its one interface.
struct ClasseHost {
    std::string_view nome;
    std::string_view clsid;
    std::string_view iid;
    uint32_t codigoServidor;
};

inline constexpr ClasseHost kZQCF_Mestre{"ZQCF_Mestre", "{9B4922F5-5233-45D5-AA11-C40B5955A29A}",
                                         "{12BA55FF-EC27-4AFF-AC91-BAA80DB7BEDA}", CodigoServidor::Mestre};
inline constexpr ClasseHost kZQCF_Log{"ZQCF_Log", "{9B65C049-9B8A-4CAB-A64B-48E8D979C616}",
                                      "{668DCC6E-320F-4AE4-8571-1555048B3E01}", 0};
inline constexpr ClasseHost kZQCF_ConexaoTalvo{"ZQCF_ConexaoTalvo", "{02976E09-068E-46A5-94EC-014EF6A019C8}",
                                               "{790822E0-4FC4-4B21-8B67-A6443F740EF2}", CodigoServidor::ConexaoTalvo};
inline constexpr ClasseHost kZQCF_CupomFiscal{"ZQCF_CupomFiscal", "{2F3F0460-A5AC-42B3-83C3-32CB6C863F00}",
                                              "{233826A9-0EEA-410E-9642-8271E7C12BD2}", CodigoServidor::CupomFiscal};
inline constexpr ClasseHost kZQCF_MapaResumo{"ZQCF_MapaResumo", "{1F7BDDEC-A5E9-4708-84F7-D1551A444C2D}",
                                             "{4D6B74AA-6053-4255-84A1-E5D888DCE911}", CodigoServidor::MapaResumo};
inline constexpr ClasseHost kZQCF_PVDAV{"ZQCF_PVDAV", "{C571CF5C-EE57-4C00-82C1-DD33E8C8CCB4}",
                                        "{3DD43FB6-028E-4ED3-86B6-FCAA4E340A82}", CodigoServidor::PVDAV};
inline constexpr ClasseHost kZQCF_Relatorios{"ZQCF_Relatorios", "{E243ED48-5829-4F82-B853-427DAC7185B4}",
                                             "{A34037D1-6FD3-40CF-824F-17A1068F795D}", CodigoServidor::Relatorios};
inline constexpr ClasseHost kZQCF_Integracao{"ZQCF_Integracao", "{33B91708-1C39-4629-8A30-CA23D3DFCDFB}",
                                             "{7CCC9D5E-1238-4B6B-BCAE-005FF75FB2B1}", CodigoServidor::Integracao};

inline constexpr const ClasseHost* kClassesHost[] = {
    &kZQCF_ConexaoTalvo, &kZQCF_CupomFiscal, &kZQCF_Integracao, &kZQCF_Log,
    &kZQCF_MapaResumo,   &kZQCF_Mestre,      &kZQCF_PVDAV,      &kZQCF_Relatorios,
};

// A method that may be called before Inicializa, and so has the host test the interface version itself.
inline constexpr bool kComVersao = true;

inline constexpr bool Altera(Natureza natureza) {
    return natureza != Natureza::Leitura;
}

// One method of an interface: its number on the wire (0 for the in-process road alone), the service's member function
// and its nature, which has no default, so that a method listed without one does not compile.
template <uint16_t Numero, auto Funcao, Natureza Tipo, bool ComVersao = false>
struct Metodo {
    static constexpr uint16_t numero = Numero;
    static constexpr auto funcao = Funcao;
    static constexpr Natureza natureza = Tipo;
    static constexpr bool comVersao = ComVersao;
};

template <class... Metodos>
struct ListaMetodos {};

template <class Servico>
struct InterfaceDe;

// A method as the wire knows it; number 0 is one that only the in-process road has.
struct MetodoRemoto {
    uint16_t numero = 0;
    bool comVersao = false;
};

// The name of a member function, "CServidorPVDAV::Grava", for traces and sweeps.
template <auto Funcao>
consteval std::string_view NomeMetodo() {
    constexpr std::string_view assinatura = __PRETTY_FUNCTION__;
    constexpr std::string_view marca = "Funcao = &";
    constexpr size_t inicio = assinatura.find(marca) + marca.size();
    constexpr size_t fim = assinatura.find_first_of(";]", inicio);
    static_assert(assinatura.find(marca) != std::string_view::npos && fim != std::string_view::npos);
    return assinatura.substr(inicio, fim - inicio);
}

// A listed method, as its call's scope and a sweep over an interface see it.
struct DescricaoMetodo {
    uint16_t numero = 0;
    bool comVersao = false;
    Natureza natureza = Natureza::Leitura;
    std::string_view nome;
    bool listado = false;

    constexpr MetodoRemoto Remoto() const { return {numero, comVersao}; }
};

template <class M>
consteval DescricaoMetodo DescreveMetodo() {
    return {M::numero, M::comVersao, M::natureza, NomeMetodo<M::funcao>(), true};
}

// The description of a member function in a list, or one not listed (number 0, `listado` false).
template <auto Funcao, class... Metodos>
consteval DescricaoMetodo BuscaMetodo(ListaMetodos<Metodos...>) {
    DescricaoMetodo metodo;
    ((std::is_same_v<Metodo<0, Funcao, Natureza::Leitura>, Metodo<0, Metodos::funcao, Natureza::Leitura>>
          ? void(metodo = DescreveMetodo<Metodos>())
          : void()),
     ...);
    return metodo;
}

template <class... Metodos>
consteval auto DescreveMetodos(ListaMetodos<Metodos...>) {
    return std::array<DescricaoMetodo, sizeof...(Metodos)>{DescreveMetodo<Metodos>()...};
}

// Every method of a service's interface with its nature, in the order of its list, the in-process ones too.
template <class Servico>
inline constexpr auto kMetodosDe = DescreveMetodos(typename InterfaceDe<Servico>::Metodos());
