# Settings every picture shares: ARG1 the output file, ARG2 the title,
# ARG3 and ARG4 the picture's width and height in pixels.
# mirelo-plot puts these lines before the script of each picture.
set encoding utf8
set terminal pngcairo size int(ARG3), int(ARG4) enhanced font ",11"
set output ARG1
set grid
set key noenhanced opaque
set autoscale xfix
