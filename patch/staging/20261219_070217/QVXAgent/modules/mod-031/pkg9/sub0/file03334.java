# file 3334 of QVXAgent
uge field patch debug retry patch handler buffer 97132
batch debug client handler request status response host 20705
port timeout role pool gauge cache window request gauge channel 61663
port handler pool warning role pool timeout cache timeout patch channel 65228
debug batch service module error buffer config pool 93208
thread patch session report 51255
stream thread value gauge service field debug service port channel interval buffer stream 66095
user queue patch timeout debug status cache channel field timeout trace 72896
handler report request token cache queue metric queue host agent query handler error response 74410
field module level gauge rollback rollback host session pool socket trace server query rollback 78249
cache field stream field report 44680
pool stream service metric timeout metric agent field patch interval 44071
timeout thread gauge metric host pool index client metric role response 34573
level module user buffer batch config response patch server 