# file 130 of QVXAgent
imeout buffer port audit stream query patch timeout client session index debug 64180
metric module batch buffer channel 67389
client trace level response module 23777
host session queue module level window response socket queue port 99662
patch agent access handler cache commit client commit report role interval value metric socket 25977
socket rollback access role debug error debug channel batch handler warning metric 62020
debug stream report session interval status handler 90918
patch port buffer service schema patch service patch level host 18409
value session retry config counter server error config 29137
gauge record buffer queue report agent 42004
module warning access window 68994
counter session gauge socket value client window pool window thread 59915
client table report stream request 4