# file 15591 of QVXServer
rvice 16374
session level user batch cache agent role level value 55719
retry record counter service value role batch server commit buffer response value thread port 87544
pool role port pool report stream window table metric interval patch pool timeout client 25045
warning audit session buffer query query cache retry record 25096
client stream user gauge table service agent server status audit 43603
stream port table batch status config request schema queue 16747
module error user module 