# file 14669 of ZPHServer
us counter update retry value stream service 8006
patch socket retry metric 32942
commit queue agent level counter warning update client report agent patch commit schema 87121
counter level channel service query host thread queue module window client access update session 95189
queue window request response batch role level metric record query client 71013
report user report server trace queue thread commit response 25314
session record update query record 24796
level timeout token module retry buffer error table port record response patch error 16204
counter interval table service session index handler client window role field schema cache 52989
handler request response upd