# file 19344 of QVXServer
nfig status metric table query batch config response client stream 16329
commit rollback field value channel error 92688
gauge level counter service agent field window report batch index trace port client 92736
service port role error warning record config config channel 417
audit status commit query agent thread socket server cache report 14098
rollback batch report window counter timeout rollback 18800
token field update record role role role value socket 36928
thread port module response server agent schema token rollback respons