# file 16873 of QVXAgent
dit error debug batch user warning 94764
cache value record session debug schema user schema client trace role module level 17783
module buffer queue request 92352
pool role agent retry cache metric pool user queue level timeout service 48354
retry service agent service config index host module rollback counter server gauge stream rec